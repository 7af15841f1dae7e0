// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>

#include "window/widgets/PictureOverlay.h"
#include "window/widgets/PictureView.h"

namespace huepick {

// Shows where the keys' point is on the colour square: a square ring around
// the point's device pixel, a gap away from it, in black or white, whichever
// stands out more from the colour at the point. Its gap and its thickness
// follow the scale, so it looks the same size on every desktop. It is drawn
// over the square; the pixel at the point and every pixel off the ring show
// the picture as it is. It is owned by what the square owns, so it goes
// with the square and never before it.
class PointMarker final : public PictureOverlay {
 public:
  explicit PointMarker(PictureView& square);

  // At `devicePixel` of the square; repaints where it was and where it is.
  void Show(QPoint devicePixel);
  void Hide();
  [[nodiscard]] bool IsShown() const { return m_at.has_value(); }

  // The device pixels of the ring around `devicePixel` at `ratio`, in the
  // square's device pixels: four bands, possibly reaching past its edges.
  [[nodiscard]] static std::vector<QRect> Ring(QPoint devicePixel, qreal ratio);
  // Black on light colours, white on dark ones.
  [[nodiscard]] static QColor ContrastTo(const QColor& colour);

  [[nodiscard]] bool Shows() const override { return IsShown(); }
  void Paint(QPainter& painter) const override;

 private:
  void RepaintAround(QPoint devicePixel);

  PictureView& m_square;
  std::optional<QPoint> m_at;
};

}  // namespace huepick
