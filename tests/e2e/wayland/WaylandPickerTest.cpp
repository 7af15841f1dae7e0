// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandPickerTest.h"

#include "Deadline.h"

namespace huepick::wayland {

void WaylandPickerTest::StartProgram(const std::string& logName) {
  Session().StartProgram(logName);
  ParkPointer();
  ASSERT_TRUE(ClientSizeBecomes(StartClientSize()));
  ASSERT_TRUE(Shows(AwaitedAtStart()));
}

// A column just inside the menu's left edge runs from its top frame through
// the entries' one colour to its bottom frame.
std::optional<e2e::Rect> WaylandPickerTest::MenuAt(e2e::Point corner) {
  constexpr int kReach = 400;
  const e2e::ClientImage column = Session().Capture({corner.x + 10, corner.y, 1, kReach});
  const TColor frame = column.At({0, 0});
  const TColor inside = column.At({0, 2});
  if (frame == clWhite || frame == clInvalidColour || inside == frame) {
    return std::nullopt;
  }
  int bottom = 2;
  while (bottom < kReach && column.At({0, bottom}) == inside) {
    ++bottom;
  }
  return e2e::Rect{corner.x, corner.y, 40, bottom + 1};
}

void WaylandPickerTest::ClickMenuEntry(e2e::Swatch swatch, e2e::SwatchMenuEntry entry) {
  const e2e::Point at = FaceCentre(swatch);
  Desktop().Click(at, e2e::Button::Right);
  ParkPointer();
  std::optional<e2e::Rect> menu;
  ASSERT_TRUE(e2e::Deadline(e2e::kDefaultWait).Await([&] {
    return (menu = MenuAt(at)).has_value();
  })) << "no menu opened on the swatch";
  Desktop().Click(e2e::MiddleOf(entry, *menu), e2e::Button::Left);
  ParkPointer();
}

}  // namespace huepick::wayland
