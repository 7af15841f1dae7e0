#include "PictureView.h"

#include <QPainter>

#include "DeviceGeometry.h"

namespace huepick {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Drawing through the pen marks the picture changed; rows written directly
  // are shown by an explicit repaint.
  m_picture.SetOnChange([this] { update(); });
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
  if (m_picture.Width() == 0 || m_picture.Height() == 0) {
    return;
  }
  const auto* bits = reinterpret_cast<const uchar*>(m_picture.Bits());
  if (m_view.constBits() != bits || m_view.width() != m_picture.Width() ||
      m_view.height() != m_picture.Height()) {
    // Rows hold 0x00RRGGBB: read as RGB32, whose top byte the painter ignores.
    m_view = QImage(bits, m_picture.Width(), m_picture.Height(),
                    static_cast<qsizetype>(m_picture.Width()) * 4, QImage::Format_RGB32);
  }
  // One picture pixel to one device pixel, the picture's first on the control's
  // first device pixel, whatever the scale: nothing is resampled.
  const qreal ratio = devicePixelRatioF();
  m_view.setDevicePixelRatio(ratio);
  const QPoint device = DeviceRect(*this).topLeft();
  const QPoint logical = mapTo(window(), QPoint(0, 0));
  QPainter painter(this);
  painter.drawImage(QPointF(device.x() / ratio - logical.x(), device.y() / ratio - logical.y()),
                    m_view);
}

}  // namespace huepick
