#include "OpaqueCopy.h"

#include <cstdint>

namespace huepick {

void CopyOpaque(const QImage& picture, QRect area, QImage& target, QPoint to) {
  const QPoint shift = to - area.topLeft();
  const QRect from = area & picture.rect() & target.rect().translated(-shift);
  if (from.isEmpty()) {
    return;
  }
  constexpr std::uint32_t kOpaque = 0xFF000000U;
  const int width = from.width();
  for (int y = from.top(); y <= from.bottom(); ++y) {
    const auto* source = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y)) + from.left();
    auto* destination =
        reinterpret_cast<std::uint32_t*>(target.scanLine(y + shift.y())) + from.left() + shift.x();
    // A plain loop over whole words: the compiler turns it into vector ORs.
    for (int x = 0; x < width; ++x) {
      destination[x] = source[x] | kOpaque;
    }
  }
}

}  // namespace huepick
