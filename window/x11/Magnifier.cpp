// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/Magnifier.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace huepick {

namespace {

constexpr int kCell = 8;
constexpr int kSide = Magnifier::kSpan * kCell + 2;
// From the pointer to the window's near corner, in device pixels: beyond the pixels shown.
constexpr int kGap = 2 * Magnifier::kReach + 10;

}  // namespace

Magnifier::Magnifier()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                           Qt::WindowDoesNotAcceptFocus) {
  setObjectName(QStringLiteral("Magnifier"));
  // What the window system knows it by; no window manager shows it.
  setWindowTitle(QStringLiteral("huepick magnifier"));
  setAccessibleName(tr("Magnifier"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(kSide, kSide);
}

void Magnifier::Show(const QImage& pixels, QPoint pointer, const QRect& screen) {
  m_pixels = pixels;
  const qreal ratio = devicePixelRatioF();
  const int side = qCeil(kSide * ratio);
  // Below and to the right of the pointer, or on the other side near an edge.
  int x = pointer.x() + kGap;
  int y = pointer.y() + kGap;
  if (x + side > screen.right() + 1) {
    x = pointer.x() - kGap - side;
  }
  if (y + side > screen.bottom() + 1) {
    y = pointer.y() - kGap - side;
  }
  move(QPoint(qFloor(x / ratio), qFloor(y / ratio)));
  if (!isVisible()) {
    show();
  }
  update();
}

void Magnifier::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  painter.drawImage(QRect(1, 1, kSpan * kCell, kSpan * kCell), m_pixels);
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawRect(0, 0, kSide - 1, kSide - 1);
  // The pixel to be taken, outlined in black and white so it shows on any colour.
  const QRect centre(1 + kReach * kCell, 1 + kReach * kCell, kCell, kCell);
  painter.setPen(Qt::black);
  painter.drawRect(centre.adjusted(-1, -1, 0, 0));
  painter.setPen(Qt::white);
  painter.drawRect(centre.adjusted(0, 0, -1, -1));
}

}  // namespace huepick
