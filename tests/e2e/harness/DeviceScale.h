// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Geometry.h"

namespace huepick::e2e {

// A desktop scale as the exact fraction numerator / denominator, worked in
// integers: where Qt's logical coordinates land in device pixels.
struct DeviceScale {
  const char* name;
  // As QT_SCALE_FACTOR takes it.
  const char* text;
  int numerator;
  int denominator;

  // A logical edge on the device, halves rounded up as Qt's painter does.
  [[nodiscard]] int Device(int logical) const {
    return (2 * logical * numerator + denominator) / (2 * denominator);
  }
  // The device rectangle a logical one covers: both edges rounded, so the
  // size depends on where the rectangle lies.
  [[nodiscard]] Rect Device(Rect logical) const {
    const int left = Device(logical.left);
    const int top = Device(logical.top);
    return {left, top, Device(logical.left + logical.width) - left,
            Device(logical.top + logical.height) - top};
  }
  [[nodiscard]] Size Device(Size logical) const {
    return {Device(logical.width), Device(logical.height)};
  }
  // The logical size Qt gives a window of `device` size: each side rounded.
  [[nodiscard]] Size Logical(Size device) const {
    return {(2 * device.width * denominator + numerator) / (2 * numerator),
            (2 * device.height * denominator + numerator) / (2 * numerator)};
  }
};

inline constexpr DeviceScale kUnscaled{"Scale100", "1", 1, 1};

}  // namespace huepick::e2e
