// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace huepick::testing {

// The stored window's layout in client-area pixels, as its anchors keep it on every size: what
// the window tests and the end-to-end tests expect to find.
struct StoredLayout {
  static constexpr int kClientWidth = 337;
  static constexpr int kClientHeight = 327;
  // Both pictures start 48 pixels down and keep their distance to the bottom edge: each is the
  // client area's height less 71 pixels high.
  static constexpr int kPictureTop = 48;
  static constexpr int kPictureHeightLoss = 71;
  // The hue bar keeps its width and its distance to the right edge: its left edge lies 57
  // pixels left of the client area's right edge.
  static constexpr int kHueImgWidth = 41;
  static constexpr int kHueImgLeftFromRight = 57;
  // The colour square keeps its distances to the left and right edges: it is the client area's
  // width less 81 pixels wide.
  static constexpr int kColImgLeft = 16;
  static constexpr int kColImgWidthLoss = 81;
  // The right edge of Label2: a client area narrower than this shows a horizontal scroll bar.
  static constexpr int kScrollFreeClientWidth = 297;
};

}  // namespace huepick::testing
