// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QWidget>

#include "core/PictureSurface.h"
#include "core/TObject.h"
#include "window/widgets/PictureOverlay.h"

class QPainter;

namespace huepick {

// An image control: shows its picture at the picture's own size in device
// pixels from the top-left corner, cut off at the control's edges. Where the
// picture does not reach, it shows the window's background colour. It is
// opaque: nothing is painted under it, and every pixel it shows has full alpha.
class PictureView final : public QWidget, public TObject {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  [[nodiscard]] PictureSurface& Picture() { return m_picture; }
  [[nodiscard]] const PictureSurface& Picture() const { return m_picture; }
  // Shown over the picture from the next painting on; nullptr for none.
  void SetOverlay(const PictureOverlay* overlay) { m_overlay = overlay; }
  [[nodiscard]] bool ShowsOverlay() const { return m_overlay != nullptr && m_overlay->Shows(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture's pixels, viewed in place; wrapped again when the picture grows.
  const QImage& View();
  // Puts `exposed` straight into the image the painter paints on, when that is
  // a 32-bit image the picture maps onto pixel for pixel; false otherwise.
  bool CopyIntoTarget(QPainter& painter, const QRegion& exposed);
  void PaintPicture(QPainter& painter, const QRegion& exposed);
  void PaintOverlay(QPainter& painter) const;

  PictureSurface m_picture;
  QImage m_view;
  const PictureOverlay* m_overlay = nullptr;
};

}  // namespace huepick
