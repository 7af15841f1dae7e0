// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/PickerSpeech.h"

namespace huepick {

PickerSpeech::PickerSpeech(PickerPlatform& platform, const KeyboardPoint& keys, PictureView& colImg,
                           SwatchPanel& foreground, SwatchPanel& background)
    : m_point(colImg), m_changes(platform, m_point, foreground, background) {
  QObject::connect(&keys, &KeyboardPoint::Placed, &m_point, &SpokenPoint::SetDevicePixel);
  QObject::connect(&keys, &KeyboardPoint::Moved, &m_changes, &SpokenChanges::PointMoved);
}

}  // namespace huepick
