// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandPickerTest.h"

namespace huepick::wayland {

void WaylandPickerTest::StartProgram(const std::string& logName) {
  Session().StartProgram(logName);
  ParkPointer();
  ASSERT_TRUE(ClientSizeBecomes(StartClientSize()));
  ASSERT_TRUE(Shows(AwaitedAtStart()));
}

}  // namespace huepick::wayland
