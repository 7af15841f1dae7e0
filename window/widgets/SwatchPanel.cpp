// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/SwatchPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "window/colours/ColourDrag.h"
#include "window/colours/ColourText.h"
#include "window/colours/SwatchMenu.h"

namespace huepick {

SwatchPanel::SwatchPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolTip(AccessibleValue());
}

void SwatchPanel::SetColour(TColor colour) {
  if (colour == m_colour) {
    return;
  }
  const QString told = AccessibleValue();
  m_colour = colour;
  const QString value = AccessibleValue();
  setToolTip(value);
  update();
  // The name tells the value; a colour that looks the same is no news to announce.
  if (value != told) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    emit ValueChanged(value);
  }
}

void SwatchPanel::SetStoredColour(const QColor& colour) {
  SetColour(MakeColour(colour.red(), colour.green(), colour.blue()));
}

QColor SwatchPanel::ShownColour() const {
  if (m_colour == clInvalidColour) {
    return palette().color(QPalette::Window);
  }
  return {RedOf(m_colour), GreenOf(m_colour), BlueOf(m_colour)};
}

QString SwatchPanel::AccessibleValue() const { return HexText(ShownColour()); }

void SwatchPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  painter.fillRect(1, 1, w - 2, h - 2, ShownColour());
  // A lowered bevel: shadow along the top and left, light along the bottom
  // and right, the light edges overlapping the shadow at the two far corners.
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  painter.fillRect(0, 0, w - 1, 1, shadow);
  painter.fillRect(0, 0, 1, h - 1, shadow);
  painter.fillRect(w - 1, 0, 1, h, light);
  painter.fillRect(0, h - 1, w, 1, light);
}

// The press and the moves the drag does not take go on to the window too, so
// a left press here captures the pointer for no picture until its release.
void SwatchPanel::mousePressEvent(QMouseEvent* event) {
  m_dragStart.reset();
  if (event->button() == Qt::LeftButton) {
    m_dragStart = event->position().toPoint();
  }
  QWidget::mousePressEvent(event);
}

void SwatchPanel::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragStart || !event->buttons().testFlag(Qt::LeftButton)) {
    m_dragStart.reset();
    event->ignore();
    return;
  }
  const QPoint start = *m_dragStart;
  if ((event->position().toPoint() - start).manhattanLength() < QApplication::startDragDistance()) {
    event->ignore();
    return;
  }
  m_dragStart.reset();
  DragColour(*this, ShownColour(), start);
}

void SwatchPanel::contextMenuEvent(QContextMenuEvent* event) {
  auto* menu = new SwatchMenu(ShownColour(), actions(), this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace huepick
