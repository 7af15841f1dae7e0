// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "SquarePicture.h"

#include <algorithm>

#include "ExactModel.h"

namespace huepick::e2e {

void SquarePicture::Painted(Size control, TColor hue) {
  if (control.width <= 0 || control.height <= 0) {
    return;
  }
  // A painting hides every earlier one that lies wholly inside it.
  std::erase_if(m_paintings, [&](const Painting& p) {
    return p.size.width <= control.width && p.size.height <= control.height;
  });
  m_paintings.push_back({control, hue});
  m_grown = {std::max(m_grown.width, control.width), std::max(m_grown.height, control.height)};
}

void SquarePicture::MaybePainted(Size bound) {
  if (bound.width <= 0 || bound.height <= 0) {
    return;
  }
  std::erase_if(m_paintings, [&](const Painting& p) {
    return p.size.width <= bound.width && p.size.height <= bound.height;
  });
  m_paintings.push_back({bound, std::nullopt});
}

SquarePicture::Pixel SquarePicture::At(int c, int r) const {
  for (auto p = m_paintings.rbegin(); p != m_paintings.rend(); ++p) {
    if (c < p->size.width && r < p->size.height) {
      if (!p->hue) {
        return {Pixel::Kind::Unknown, 0};
      }
      return {Pixel::Kind::Painted,
              huepick::testing::ModelSquarePixel(*p->hue, c, p->size.width, r, p->size.height)};
    }
  }
  // Grown by one painting's width and another's height, but painted by neither.
  if (c < m_grown.width && r < m_grown.height) {
    return {Pixel::Kind::Unknown, 0};
  }
  return {Pixel::Kind::Beyond, 0};
}

}  // namespace huepick::e2e
