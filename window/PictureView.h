#pragma once

#include <QImage>
#include <QWidget>

#include "PictureSurface.h"
#include "TObject.h"

namespace huepick {

// An image control: shows its picture at the picture's own size in device
// pixels from the top-left corner, cut off at the control's edges. Where the picture does not
// reach, the window's background shows through.
class PictureView final : public QWidget, public TObject {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  [[nodiscard]] PictureSurface& Picture() { return m_picture; }
  [[nodiscard]] const PictureSurface& Picture() const { return m_picture; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureSurface m_picture;
  // Views the picture's pixels in place; wrapped again when the picture grows.
  QImage m_view;
};

}  // namespace huepick
