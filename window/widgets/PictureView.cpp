// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/PictureView.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QtMath>

#include "window/colours/QtColour.h"
#include "window/geometry/DeviceGeometry.h"
#include "window/widgets/ControlRepaint.h"
#include "window/widgets/OpaqueCopy.h"

namespace huepick {

namespace {

bool TakesOpaqueWords(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

bool HasAlphaChannel(const QPaintDevice& device) {
  switch (device.devType()) {
    case QInternal::Image:
      return static_cast<const QImage&>(device).hasAlphaChannel();
    case QInternal::Pixmap:
      return static_cast<const QPixmap&>(device).hasAlphaChannel();
    default:
      return false;
  }
}

QPoint RoundedDevicePoint(QPointF point) {
  return {RoundHalfUp(point.x()), RoundHalfUp(point.y())};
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
  m_picture.SetOnChange([this] { UpdateControl(*this); });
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
  m_view.setDevicePixelRatio(devicePixelRatioF());
  return m_view;
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A window too large for memory has no backing store to paint on.
  if (!painter.isActive()) {
    return;
  }
  PaintPicture(painter, event->region());
  if (m_overlay != nullptr) {
    PaintOverlay(painter);
  }
}

void PictureView::PaintPicture(QPainter& painter, const QRegion& exposed) {
  const QImage& view = View();
  // Rounded inwards: the picture paints over any part pixel at its edges.
  const QRect covered(0, 0, qFloor(view.deviceIndependentSize().width()),
                      qFloor(view.deviceIndependentSize().height()));
  for (const QRect& rect : exposed - covered) {
    painter.fillRect(rect, WindowBackground(*this));
  }
  if (view.isNull() || CopyIntoTarget(painter, exposed)) {
    return;
  }
  // Another kind of target (a pixmap, another format, a printer): Qt's own
  // drawing. Its blit keeps the top byte as it is, so a target with an alpha
  // channel gets an opaque copy. One picture pixel to one device pixel, the
  // picture's first on the control's first device pixel, whatever the scale:
  // nothing is resampled.
  const QPaintDevice* target = painter.paintEngine()->paintDevice();
  const QImage shown = target != nullptr && HasAlphaChannel(*target)
                           ? view.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                           : view;
  const qreal ratio = view.devicePixelRatio();
  const QPoint device = DeviceRect(*this).topLeft();
  const QPoint logical = mapTo(window(), QPoint(0, 0));
  painter.drawImage(QPointF(device.x() / ratio - logical.x(), device.y() / ratio - logical.y()),
                    shown);
}

void PictureView::PaintOverlay(QPainter& painter) const {
  // From the target's device pixels, with the control's first one at (0, 0),
  // back through the painter's own scale: whole device pixels, whatever it is.
  const QTransform toDevice = painter.deviceTransform();
  const QPoint origin = RoundedDevicePoint(toDevice.map(QPointF(0, 0)));
  painter.save();
  painter.setTransform(QTransform::fromTranslate(origin.x(), origin.y()) * toDevice.inverted(),
                       true);
  painter.setClipRect(QRect(QPoint(0, 0), DeviceRect(*this).size()), Qt::IntersectClip);
  m_overlay->Paint(painter);
  painter.restore();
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
  const QPoint origin = RoundedDevicePoint(toDevice.map(QPointF(0, 0)));
  const QRect control(origin, DeviceRect(*this).size());
  for (const QRect& rect : exposed) {
    const QRect onTarget = toDevice.mapRect(QRectF(rect)).toAlignedRect() & control;
    CopyOpaque(m_view, onTarget.translated(-origin), target, onTarget.topLeft());
  }
  return true;
}

}  // namespace huepick
