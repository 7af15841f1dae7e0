// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/SwatchPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

#include "window/colours/ColourDrag.h"
#include "window/colours/ColourText.h"
#include "window/colours/QtColour.h"
#include "window/colours/SwatchMenu.h"

namespace huepick {

SwatchPanel::SwatchPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAcceptDrops(true);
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

void SwatchPanel::SetStoredColour(const QColor& colour) { SetColour(TColorOf(colour)); }

QColor SwatchPanel::ShownColour() const { return huepick::ShownColour(*this, m_colour); }

QString SwatchPanel::AccessibleValue() const { return HexText(ShownColour()); }

void SwatchPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int w = width();
  const int h = height();
  // While a drag would bring a colour, the face shows that colour already.
  const std::optional<TColor> preview = m_dragOver ? m_dragOver->colour : std::nullopt;
  painter.fillRect(1, 1, w - 2, h - 2, preview ? QColorOf(*preview) : ShownColour());
  // A lowered bevel: shadow along the top and left, light along the bottom
  // and right, the light edges overlapping the shadow at the two far corners.
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  painter.fillRect(0, 0, w - 1, 1, shadow);
  painter.fillRect(0, 0, 1, h - 1, shadow);
  painter.fillRect(w - 1, 0, 1, h, light);
  painter.fillRect(0, h - 1, w, 1, light);
  if (m_dragOver) {
    // Inside the bevel: a frame in the highlight around a colour it would
    // take, a crossed frame in the text colour for anything else.
    const QColor mark = palette().color(preview ? QPalette::Highlight : QPalette::WindowText);
    painter.setPen(QPen(mark, 2));
    painter.drawRect(QRectF(2, 2, w - 4, h - 4));
    if (!preview) {
      painter.drawLine(QPointF(2, 2), QPointF(w - 2, h - 2));
      painter.drawLine(QPointF(w - 2, 2), QPointF(2, h - 2));
    }
  }
}

// The press and the moves the drag does not take go on to the window too, so
// a left press here captures the pointer for no picture until its release.
void SwatchPanel::mousePressEvent(QMouseEvent* event) {
  m_dragStart.reset();
  if (event->button() == Qt::LeftButton) {
    m_dragStart = event->position().toPoint();
  }
  // A middle press alone, inside: one that a held button's grab brings here is not the swatch's.
  if (event->button() == Qt::MiddleButton && event->buttons() == Qt::MiddleButton &&
      rect().contains(event->position().toPoint())) {
    emit MiddlePressed();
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
  emit MenuOpening();
  auto* menu = new SwatchMenu(ShownColour(), actions(), this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Every drag from another program is let in, so a drop of something else
// still reaches the swatch and is told why it was not taken. A drag of the
// program's own, off a swatch, is for other programs and passes by.
void SwatchPanel::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() != nullptr) {
    event->ignore();
    return;
  }
  SetDragOver(MimeColour::Read(event->mimeData()));
  event->acceptProposedAction();
}

void SwatchPanel::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void SwatchPanel::dragLeaveEvent(QDragLeaveEvent* /*event*/) { SetDragOver(std::nullopt); }

void SwatchPanel::dropEvent(QDropEvent* event) {
  SetDragOver(std::nullopt);
  const ColourIn colour = MimeColour::Read(event->mimeData());
  if (colour.colour) {
    event->acceptProposedAction();
  } else {
    event->ignore();
  }
  emit Dropped(colour);
}

void SwatchPanel::SetDragOver(std::optional<ColourIn> colour) {
  m_dragOver = std::move(colour);
  update();
}

}  // namespace huepick
