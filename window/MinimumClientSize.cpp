#include "MinimumClientSize.h"

#include <algorithm>

namespace huepick {

QSize MinimumClientSize(QSize outerMinimum, QMargins frame) {
  return {std::max(outerMinimum.width() - frame.left() - frame.right(), 0),
          std::max(outerMinimum.height() - frame.top() - frame.bottom(), 0)};
}

}  // namespace huepick
