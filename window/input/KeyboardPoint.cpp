// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/KeyboardPoint.h"

#include <utility>

namespace huepick {

KeyboardPoint::KeyboardPoint(TMain& main, PickerPlatform& platform, PictureView& hueImg,
                             PictureView& colImg, Run run)
    : QObject(&colImg),
      m_platform(platform),
      m_run(std::move(run)),
      m_keys(main, platform, hueImg, colImg),
      m_marker(colImg) {}

void KeyboardPoint::StepHue(int direction, bool large) {
  const int rows = large ? PickerKeys::TenthOf(m_platform.HueImgSize().Height) : 1;
  m_run([&] { m_keys.StepHue(direction * rows); });
}

void KeyboardPoint::StepPoint(int dx, int dy, bool large) {
  const ControlSize square = m_platform.ColImgSize();
  const int stepX = large ? PickerKeys::TenthOf(square.Width) : 1;
  const int stepY = large ? PickerKeys::TenthOf(square.Height) : 1;
  const QPoint before = Point();
  m_keys.StepPoint(dx * stepX, dy * stepY);
  PointChanged(Point() != before);
}

void KeyboardPoint::Pick(TMouseButton button) {
  m_keys.KeepPointInside();
  PointChanged(false);
  m_run([&] { m_keys.PickAtPoint(button); });
}

void KeyboardPoint::HideMarker() { m_marker.Hide(); }

void KeyboardPoint::MousePicked(QPoint devicePixel) {
  const ControlSize square = m_platform.ColImgSize();
  if (devicePixel.x() < 0 || devicePixel.y() < 0 || devicePixel.x() >= square.Width ||
      devicePixel.y() >= square.Height) {
    return;
  }
  m_keys.PlacePoint(devicePixel.x(), devicePixel.y());
  emit Placed(Point());
}

void KeyboardPoint::Resized() {
  m_keys.KeepPointInside();
  emit Placed(Point());
  if (m_marker.IsShown()) {
    m_marker.Show(Point());
  }
}

void KeyboardPoint::PointChanged(bool moved) {
  emit Placed(Point());
  m_marker.Show(Point());
  if (moved) {
    emit Moved(Point());
  }
}

}  // namespace huepick
