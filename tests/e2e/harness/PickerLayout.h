// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Geometry.h"
#include "StoredLayout.h"

namespace huepick::e2e {

// Where the picker's controls sit in a client area of `client` size, with a
// horizontal scroll bar `scrollBarHeight` pixels high along its bottom (0
// when none shows). Client-area coordinates. The hue bar keeps its width and
// its margins to the right and bottom; the square its margins to all edges.
struct PickerLayout {
  Size client;
  int scrollBarHeight = 0;

  using Stored = huepick::testing::StoredLayout;

  [[nodiscard]] int PictureHeight() const {
    return client.height - Stored::kPictureHeightLoss - scrollBarHeight;
  }
  [[nodiscard]] Rect HueImg() const {
    return {client.width - Stored::kHueImgLeftFromRight, Stored::kPictureTop, Stored::kHueImgWidth,
            PictureHeight()};
  }
  [[nodiscard]] Rect ColImg() const {
    return {Stored::kColImgLeft, Stored::kPictureTop, client.width - Stored::kColImgWidthLoss,
            PictureHeight()};
  }
  // The swatches are 25 x 17 with a one-pixel frame around the colour.
  [[nodiscard]] static Rect FGColorPanelFace() { return {97, 17, 23, 15}; }
  [[nodiscard]] static Rect BGColorPanelFace() { return {129, 17, 23, 15}; }
};

// Client size at start-up, and the narrowest width that needs no scroll bar:
// the right edge of the render-time label.
inline constexpr Size kDesignClientSize{huepick::testing::StoredLayout::kClientWidth,
                                        huepick::testing::StoredLayout::kClientHeight};
inline constexpr int kScrollFreeClientWidth =
    huepick::testing::StoredLayout::kScrollFreeClientWidth;

}  // namespace huepick::e2e
