#pragma once

#include "TColor.h"

namespace huepick {

// The colour of row y of a hue bar `height` rows high, for 0 <= y < height.
[[nodiscard]] TColor HueRowColour(int y, int height);

}  // namespace huepick
