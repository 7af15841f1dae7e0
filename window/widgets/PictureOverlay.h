// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

class QPainter;

namespace huepick {

// Something an image control shows over its picture without being part of
// it: the picture's pixels, and pixel reads, stay as painted.
class PictureOverlay {
 public:
  PictureOverlay() = default;
  PictureOverlay(const PictureOverlay&) = delete;
  PictureOverlay& operator=(const PictureOverlay&) = delete;
  virtual ~PictureOverlay() = default;

  // Whether it shows anything at the moment.
  [[nodiscard]] virtual bool Shows() const = 0;
  // `painter` paints in the control's device pixels, (0, 0) on its first
  // one, clipped to the control.
  virtual void Paint(QPainter& painter) const = 0;
};

}  // namespace huepick
