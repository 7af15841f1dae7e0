// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ClientImage.h"

#include <cstddef>

#include "PpmFile.h"

namespace huepick::e2e {

ClientImage ClientImage::Cut(Rect area) const {
  ClientImage cut{area.Extent(), {}};
  cut.pixels.reserve(static_cast<std::size_t>(area.width) * area.height);
  for (int y = area.top; y < area.top + area.height; ++y) {
    for (int x = area.left; x < area.left + area.width; ++x) {
      cut.pixels.push_back(At({x, y}));
    }
  }
  return cut;
}

bool ClientImage::WritePpm(const std::string& path) const {
  return e2e::WritePpm(path, size, pixels);
}

}  // namespace huepick::e2e
