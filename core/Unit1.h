// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/PickerPlatform.h"
#include "core/TColor.h"
#include "core/TObject.h"
#include "core/TShiftState.h"

namespace huepick {

// The hue-bar row of the last accepted hue selection, counted from the top.
// Module-wide rather than a member: it outlives nothing and nobody else owns it.
extern std::int32_t LastHueY;

// The picker's main window logic: event handlers and the two painters.
class TMain : public TObject {
 public:
  explicit TMain(PickerPlatform& platform) : m_platform(platform) {}

  void FormCreate(TObject* Sender);
  void FormResize(TObject* Sender);
  void HueImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  // Also the single hue-selection routine.
  void HueImgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void ColImgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void ColImgMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

  void DrawHueImg();
  void DrawColImg(TColor HueColor);

 private:
  PickerPlatform& m_platform;
};

}  // namespace huepick
