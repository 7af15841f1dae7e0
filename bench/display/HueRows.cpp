// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "HueRows.h"

#include "ExactModel.h"

namespace huepick::bench {

TColor HueRows::Corner(int row) const {
  const e2e::Rect bar = m_layout.HueImg();
  const e2e::Rect square = m_layout.ColImg();
  return testing::ModelSquarePixel(testing::ModelHueRow(row, bar.height), square.width - 1,
                                   square.width, 0, square.height);
}

int HueRows::Next(int row) const {
  const int height = m_layout.HueImg().height;
  int next = (row + height / 3 + 1) % height;
  while (Corner(next) == Corner(row)) {
    next = (next + 1) % height;
  }
  return next;
}

}  // namespace huepick::bench
