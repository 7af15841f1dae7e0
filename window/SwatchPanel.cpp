#include "SwatchPanel.h"

#include <QAccessible>
#include <QPainter>

namespace huepick {

SwatchPanel::SwatchPanel(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setToolTip(AccessibleValue());
}

void SwatchPanel::SetColor(TColor colour) {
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
  }
}

void SwatchPanel::SetQColor(const QColor& colour) {
  SetColor(MakeColour(colour.red(), colour.green(), colour.blue()));
}

QColor SwatchPanel::ShownColour() const {
  if (m_colour == clInvalidColour) {
    return palette().color(QPalette::Window);
  }
  return {RedOf(m_colour), GreenOf(m_colour), BlueOf(m_colour)};
}

QString SwatchPanel::AccessibleValue() const {
  return ShownColour().name(QColor::HexRgb).toUpper();
}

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

}  // namespace huepick
