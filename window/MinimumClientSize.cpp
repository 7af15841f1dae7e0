#include "MinimumClientSize.h"

#include <algorithm>

#include <QGuiApplication>

namespace huepick {

QSize MinimumClientSize(QSize outerMinimum, QMargins frame) {
  return {std::max(outerMinimum.width() - frame.left() - frame.right(), 0),
          std::max(outerMinimum.height() - frame.top() - frame.bottom(), 0)};
}

QMargins FrameOutsideMinimum(const QWindow* window) {
  if (window == nullptr || QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
    return {};
  }
  return window->frameMargins();
}

}  // namespace huepick
