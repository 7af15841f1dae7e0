// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/widgets/OpaqueCopy.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace huepick {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000U;

void CopyRowOpaque(const std::uint32_t* from, std::uint32_t* to, int width) {
  // Four words at a time, loaded before they are stored: that much the
  // compiler makes one vector OR of even at -O2, where the plain loop stays
  // word by word.
  constexpr int kBlock = 4;
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    std::array<std::uint32_t, kBlock> words{};
    std::memcpy(words.data(), from + x, sizeof words);
    for (std::uint32_t& word : words) {
      word |= kOpaque;
    }
    std::memcpy(to + x, words.data(), sizeof words);
  }
  for (; x < width; ++x) {
    to[x] = from[x] | kOpaque;
  }
}

}  // namespace

void CopyOpaque(const QImage& picture, QRect area, QImage& target, QPoint to) {
  const QPoint shift = to - area.topLeft();
  const QRect from = area & picture.rect() & target.rect().translated(-shift);
  if (from.isEmpty()) {
    return;
  }
  const auto* source = reinterpret_cast<const std::uint32_t*>(picture.constBits());
  auto* destination = reinterpret_cast<std::uint32_t*>(target.bits());
  const qsizetype sourceStride = picture.bytesPerLine() / 4;
  const qsizetype destinationStride = target.bytesPerLine() / 4;
  for (int y = from.top(); y <= from.bottom(); ++y) {
    CopyRowOpaque(source + y * sourceStride + from.left(),
                  destination + (y + shift.y()) * destinationStride + from.left() + shift.x(),
                  from.width());
  }
}

}  // namespace huepick
