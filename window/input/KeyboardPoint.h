// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include <QObject>
#include <QPoint>

#include "core/PickerKeys.h"
#include "core/PickerPlatform.h"
#include "core/Unit1.h"
#include "window/widgets/PictureView.h"
#include "window/widgets/PointMarker.h"

namespace huepick {

// The keyboard's way of picking: hue steps on the bar, the point on the
// square with its marker, and picks there, each through the handlers as a
// press would go. Where the point goes is signalled, for what is spoken of it.
class KeyboardPoint final : public QObject {
  Q_OBJECT

 public:
  // Runs a handler the way the window runs the mouse's: errors reported.
  using Run = std::function<void(const std::function<void()>&)>;

  KeyboardPoint(TMain& main, PickerPlatform& platform, PictureView& hueImg, PictureView& colImg,
                Run run);

  // One row down (+1) or up (-1), or a tenth of the bar with `large`.
  void StepHue(int direction, bool large);
  // One device pixel, or a tenth of the square with `large`, and shows the marker.
  void StepPoint(int dx, int dy, bool large);
  void Pick(TMouseButton button);
  // On Escape, and on a mouse press anywhere in the window.
  void HideMarker();

  // A press or drag of the left or right button took the colour at
  // `devicePixel` of the square: the keys go on from there.
  void MousePicked(QPoint devicePixel);
  // After the resize handling: the point stays on the square.
  void Resized();

  [[nodiscard]] QPoint Point() const { return {m_keys.Point().X(), m_keys.Point().Y()}; }
  [[nodiscard]] const PointMarker& Marker() const { return m_marker; }

 signals:
  // The point is now at `devicePixel` of the square, however it got there.
  void Placed(QPoint devicePixel);
  // The keys moved the point to another pixel, `devicePixel`.
  void Moved(QPoint devicePixel);

 private:
  void PointChanged(bool moved);

  PickerPlatform& m_platform;
  Run m_run;
  PickerKeys m_keys;
  PointMarker m_marker;
};

}  // namespace huepick
