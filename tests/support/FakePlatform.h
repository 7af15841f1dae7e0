// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "core/PickerPlatform.h"
#include "core/Unit1.h"

namespace huepick::testing {

// The window as plain memory: sizes the test sets, pictures it can inspect,
// and a tick counter that answers the readings queued in `ticks`.
struct FakePlatform final : PickerPlatform {
  ControlSize hueImgSize{41, 256};
  ControlSize colImgSize{256, 256};
  PictureSurface huePicture;
  PictureSurface colPicture;
  TColor fgColour = clWhite;
  TColor bgColour = clBlack;
  int fgColourSets = 0;
  int bgColourSets = 0;
  std::string label2Caption = "Label2";
  int colImgRepaints = 0;
  bool doubleBuffered = false;
  std::deque<std::uint32_t> ticks;
  std::uint32_t lastTick = 1000;

  ControlSize HueImgSize() const override { return hueImgSize; }
  ControlSize ColImgSize() const override { return colImgSize; }
  PictureSurface& HueImgPicture() override { return huePicture; }
  PictureSurface& ColImgPicture() override { return colPicture; }
  void SetFGColorPanelColor(TColor colour) override {
    fgColour = colour;
    ++fgColourSets;
  }
  void SetBGColorPanelColor(TColor colour) override {
    bgColour = colour;
    ++bgColourSets;
  }
  void SetLabel2Caption(const std::string& caption) override { label2Caption = caption; }
  void RepaintColImg() override { ++colImgRepaints; }
  void SetDoubleBuffered(bool on) override { doubleBuffered = on; }
  std::uint32_t GetTickCount() override {
    if (!ticks.empty()) {
      lastTick = ticks.front();
      ticks.pop_front();
    }
    return lastTick;
  }
};

}  // namespace huepick::testing
