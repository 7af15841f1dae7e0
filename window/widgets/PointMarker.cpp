// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/PointMarker.h"

#include <cmath>

#include <QPainter>

#include "window/colours/QtColour.h"
#include "window/geometry/DeviceGeometry.h"
#include "window/widgets/ControlRepaint.h"

namespace huepick {

namespace {

// In logical pixels, scaled to whole device pixels.
constexpr qreal kGap = 2.0;
constexpr qreal kThickness = 1.0;

int DevicePixels(qreal logical, qreal ratio) {
  return std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

}  // namespace

PointMarker::PointMarker(PictureView& square) : m_square(square) { m_square.SetOverlay(this); }

std::vector<QRect> PointMarker::Ring(QPoint devicePixel, qreal ratio) {
  const int inner = DevicePixels(kGap, ratio) + 1;
  const int outer = inner + DevicePixels(kThickness, ratio) - 1;
  const int x = devicePixel.x();
  const int y = devicePixel.y();
  const QRect box(QPoint(x - outer, y - outer), QPoint(x + outer, y + outer));
  const int band = outer - inner + 1;
  return {QRect(box.left(), box.top(), box.width(), band),
          QRect(box.left(), box.bottom() - band + 1, box.width(), band),
          QRect(box.left(), box.top() + band, band, box.height() - 2 * band),
          QRect(box.right() - band + 1, box.top() + band, band, box.height() - 2 * band)};
}

QColor PointMarker::ContrastTo(const QColor& colour) {
  // Rec. 601 luma, in whole numbers: at least half way up is light.
  const int luma = 299 * colour.red() + 587 * colour.green() + 114 * colour.blue();
  return luma >= 1000 * 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void PointMarker::Show(QPoint devicePixel) {
  if (m_at == devicePixel) {
    return;
  }
  if (m_at) {
    RepaintAround(*m_at);
  }
  m_at = devicePixel;
  RepaintAround(devicePixel);
}

void PointMarker::Hide() {
  if (m_at) {
    RepaintAround(*m_at);
    m_at.reset();
  }
}

void PointMarker::Paint(QPainter& painter) const {
  if (!m_at) {
    return;
  }
  const TColor under = m_square.Picture().Pixel(m_at->x(), m_at->y());
  const QColor ring = ContrastTo(ShownColour(m_square, under));
  for (const QRect& band : Ring(*m_at, m_square.devicePixelRatioF())) {
    painter.fillRect(band, ring);
  }
}

void PointMarker::RepaintAround(QPoint devicePixel) {
  // The ring's bounds, from the square's device pixels back to its logical
  // ones, with a pixel to spare for the rounding at a fractional scale.
  const qreal ratio = m_square.devicePixelRatioF();
  QRect bounds;
  for (const QRect& band : Ring(devicePixel, ratio)) {
    bounds |= band;
  }
  const QPointF origin = QPointF(DeviceRect(m_square).topLeft()) / ratio -
                         QPointF(m_square.mapTo(m_square.window(), QPoint(0, 0)));
  const QRectF logical(QPointF(bounds.topLeft()) / ratio + origin, QSizeF(bounds.size()) / ratio);
  UpdateControl(m_square, logical.toAlignedRect().adjusted(-1, -1, 1, 1));
}

}  // namespace huepick
