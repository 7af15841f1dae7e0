// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include "core/PickerPlatform.h"

namespace huepick::bench {

// The window reduced to two pictures and their sizes; everything else is
// dropped, so the painters' own cost is what gets measured.
class BenchPlatform final : public PickerPlatform {
 public:
  BenchPlatform(ControlSize hueImgSize, ControlSize colImgSize)
      : m_hueImgSize(hueImgSize), m_colImgSize(colImgSize) {
    m_huePicture.SetPixelFormat(pf32bit);
    m_colPicture.SetPixelFormat(pf32bit);
  }

  ControlSize HueImgSize() const override { return m_hueImgSize; }
  ControlSize ColImgSize() const override { return m_colImgSize; }
  PictureSurface& HueImgPicture() override { return m_huePicture; }
  PictureSurface& ColImgPicture() override { return m_colPicture; }
  void SetFGColorPanelColor(TColor /*colour*/) override {}
  void SetBGColorPanelColor(TColor /*colour*/) override {}
  void SetLabel2Caption(const std::string& caption) override { m_caption = caption; }
  void RepaintColImg() override {}
  void SetDoubleBuffered(bool /*on*/) override {}
  std::uint32_t GetTickCount() override { return 0; }

 private:
  ControlSize m_hueImgSize;
  ControlSize m_colImgSize;
  PictureSurface m_huePicture;
  PictureSurface m_colPicture;
  std::string m_caption;
};

}  // namespace huepick::bench
