#include "PictureView.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "OpaqueCopy.h"

namespace huepick {

namespace {

bool TakesOpaqueWords(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  // Every pixel is painted in paintEvent, so Qt need not fill the window's
  // background under the control first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Drawing through the pen marks the picture changed; rows written directly
  // are shown by an explicit repaint.
  m_picture.SetOnChange([this] { update(); });
}

const QImage& PictureView::View() {
  const auto* bits = reinterpret_cast<const uchar*>(m_picture.Bits());
  if (m_view.constBits() != bits || m_view.width() != m_picture.Width() ||
      m_view.height() != m_picture.Height()) {
    // Rows hold 0x00RRGGBB: RGB32 has the same layout, and the top byte is set
    // on the way to the screen.
    m_view = QImage(bits, m_picture.Width(), m_picture.Height(),
                    static_cast<qsizetype>(m_picture.Width()) * 4, QImage::Format_RGB32);
  }
  return m_view;
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A window too large for memory has no backing store to paint on.
  if (!painter.isActive()) {
    return;
  }
  const QImage& view = View();
  const QRect covered = QRectF(QPointF(0, 0), view.deviceIndependentSize()).toAlignedRect();
  for (const QRect& rect : event->region() - covered) {
    painter.fillRect(rect, palette().brush(backgroundRole()));
  }
  const QRegion exposed = event->region() & covered;
  if (exposed.isEmpty() || CopyIntoTarget(painter, exposed)) {
    return;
  }
  // Another kind of target (a pixmap, a printer): Qt's own drawing, which
  // keeps the top byte as it is; such targets have no alpha to lose here.
  const qreal ratio = view.devicePixelRatio();
  for (const QRect& rect : exposed) {
    const QRectF from(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio);
    painter.drawImage(QRectF(rect), view, from);
  }
}

bool PictureView::CopyIntoTarget(QPainter& painter, const QRegion& exposed) {
  QPaintDevice* device = painter.paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) {
    return false;
  }
  auto& target = *static_cast<QImage*>(device);
  const QTransform toDevice = painter.deviceTransform();
  const qreal ratio = m_view.devicePixelRatio();
  // One picture pixel on one target pixel: a shift and the picture's own scale.
  if (!TakesOpaqueWords(target.format()) || toDevice.type() > QTransform::TxScale ||
      !qFuzzyCompare(toDevice.m11(), ratio) || !qFuzzyCompare(toDevice.m22(), ratio)) {
    return false;
  }
  const QPoint origin = toDevice.map(QPointF(0, 0)).toPoint();
  for (const QRect& rect : exposed) {
    const QRect onTarget = toDevice.mapRect(QRectF(rect)).toAlignedRect();
    CopyOpaque(m_view, onTarget.translated(-origin), target, onTarget.topLeft());
  }
  return true;
}

}  // namespace huepick
