// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ClientImage.h"
#include "ExpectedPicture.h"

namespace huepick::e2e {

// Compares each picture, pixel for pixel, with a capture of the client area
// whose top-left corner is the pictures' origin. Pixels inside `unseen`
// (where the pointer's image may be drawn into the capture) are passed over.
// Empty when everything agrees; otherwise, for each picture that differs, how
// many pixels do and the first of them.
std::string PictureDifferences(const std::vector<ExpectedPicture>& pictures,
                               const ClientImage& shown, std::optional<Rect> unseen = std::nullopt);

// The hue bar's rows are pure hues, so where a horizontal scroll bar covers
// its bottom the bar ends at the first row that is not one: how many of the
// rows from `top` down, at most `rows`, show a pure hue.
int PureHueRows(const ClientImage& shown, Point top, int rows);

// No platform style draws a horizontal scroll bar taller than this.
inline constexpr int kMaxScrollBarHeight = 40;

}  // namespace huepick::e2e
