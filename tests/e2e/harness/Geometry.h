// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <ostream>

namespace huepick::e2e {

struct Point {
  int x = 0;
  int y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend bool operator==(Point a, Point b) = default;
  friend std::ostream& operator<<(std::ostream& out, Point p) {
    return out << "(" << p.x << ", " << p.y << ")";
  }
};

struct Size {
  int width = 0;
  int height = 0;

  friend bool operator==(Size a, Size b) = default;
  friend std::ostream& operator<<(std::ostream& out, Size s) {
    return out << s.width << " x " << s.height;
  }
};

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] Point TopLeft() const { return {left, top}; }
  [[nodiscard]] Size Extent() const { return {width, height}; }
  [[nodiscard]] bool Contains(Point p) const {
    return p.x >= left && p.y >= top && p.x < left + width && p.y < top + height;
  }
  // A point of the rectangle given relative to its top-left corner.
  [[nodiscard]] Point At(int x, int y) const { return {left + x, top + y}; }

  friend bool operator==(Rect a, Rect b) = default;
  friend std::ostream& operator<<(std::ostream& out, Rect r) {
    return out << r.width << " x " << r.height << " at (" << r.left << ", " << r.top << ")";
  }
};

}  // namespace huepick::e2e
