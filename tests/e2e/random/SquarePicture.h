// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <vector>

#include "Geometry.h"
#include "core/TColor.h"

namespace huepick::e2e {

// What the colour square's picture holds, as its paintings left it: each
// painting covers the control's size at that moment and the picture only
// grows, so a pixel shows the last painting that reached it.
class SquarePicture {
 public:
  struct Pixel {
    enum class Kind {
      Painted,
      // Some painting may have reached it, but which one is not known.
      Unknown,
      // No painting reached it: the picture does not cover it.
      Beyond,
    };
    Kind kind = Kind::Beyond;
    TColor colour = 0;
  };

  void Painted(Size control, TColor hue);
  // Paintings of unknown hues and sizes up to `bound` may have happened (a
  // frame drag passes sizes the program may or may not have been told of).
  void MaybePainted(Size bound);

  [[nodiscard]] Pixel At(int c, int r) const;

 private:
  struct Painting {
    Size size;
    std::optional<TColor> hue;
  };

  std::vector<Painting> m_paintings;  // oldest first
  Size m_grown;                       // the picture's size that paintings surely gave it
};

}  // namespace huepick::e2e
