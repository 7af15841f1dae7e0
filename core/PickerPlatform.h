// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include "core/PictureSurface.h"
#include "core/TColor.h"

namespace huepick {

struct ControlSize {
  int Width = 0;
  int Height = 0;
};

// Everything the picker reaches the window through. The window implements it
// with real controls; the tests with an in-memory fake.
class PickerPlatform {
 public:
  PickerPlatform() = default;
  PickerPlatform(const PickerPlatform&) = delete;
  PickerPlatform& operator=(const PickerPlatform&) = delete;
  virtual ~PickerPlatform() = default;

  // The controls' sizes on screen, not their pictures' sizes.
  [[nodiscard]] virtual ControlSize HueImgSize() const = 0;
  [[nodiscard]] virtual ControlSize ColImgSize() const = 0;

  virtual PictureSurface& HueImgPicture() = 0;
  virtual PictureSurface& ColImgPicture() = 0;

  // Setting the colour a swatch already has does nothing.
  virtual void SetFGColorPanelColor(TColor colour) = 0;
  virtual void SetBGColorPanelColor(TColor colour) = 0;

  virtual void SetLabel2Caption(const std::string& caption) = 0;

  // Paints the colour square again before returning; nothing while the
  // window does not exist yet.
  virtual void RepaintColImg() = 0;

  virtual void SetDoubleBuffered(bool on) = 0;

  // Milliseconds as an unsigned 32-bit count that wraps to 0.
  [[nodiscard]] virtual std::uint32_t GetTickCount() = 0;
};

}  // namespace huepick
