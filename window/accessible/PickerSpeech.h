// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "core/PickerPlatform.h"
#include "window/accessible/SpokenChanges.h"
#include "window/accessible/SpokenPoint.h"
#include "window/input/KeyboardPoint.h"
#include "window/widgets/PictureView.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

// What the picker says to assistive technology: the keys' point on the colour square, which
// follows `keys`, and the changes it tells.
class PickerSpeech {
 public:
  PickerSpeech(PickerPlatform& platform, const KeyboardPoint& keys, PictureView& colImg,
               SwatchPanel& foreground, SwatchPanel& background);

  // After any handler: what changed is said.
  void HandlerRan() { m_changes.HandlerRan(); }
  // Says `text`, such as why a paste was refused.
  void Say(const QString& text) { m_point.Say(text); }

 private:
  SpokenPoint m_point;
  SpokenChanges m_changes;
};

}  // namespace huepick
