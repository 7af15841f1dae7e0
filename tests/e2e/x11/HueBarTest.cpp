// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

// What else is held down while the left button is pressed on the bar.
struct HeldDuringPress {
  const char* name;
  KeySym key;  // NoSymbol for none
  bool rightButton;
  // The row clicked with the left button and expected to be selected.
  int row;
};

class HueBarHeldPressTest : public X11StartedPickerTest,
                            public ::testing::WithParamInterface<HeldDuringPress> {};

TEST_P(HueBarHeldPressTest, LeftPressStillSelects) {
  const HeldDuringPress held = GetParam();
  if (held.rightButton) {
    // The right button goes down on row 10 while the left click lands on row 120, so a selection
    // left at the first press would fail the check.
    Mouse().MoveTo(OnBar(20, 10));
    Mouse().Press(Button::Right);
  }
  if (held.key != NoSymbol) {
    Keys().Press(held.key);
  }
  Mouse().Click(OnBar(20, held.row), Button::Left);
  EXPECT_TRUE(ShowsRowSelected(held.row));
  // Released only after the check, so the key stays down for the whole click. The check is an
  // EXPECT, which does not return on failure, so the releases below still run.
  if (held.key != NoSymbol) {
    Keys().Release(held.key);
  }
  if (held.rightButton) {
    Mouse().Release(Button::Right);
  }
}

INSTANTIATE_TEST_SUITE_P(Held, HueBarHeldPressTest,
                         ::testing::Values(HeldDuringPress{"Shift", XK_Shift_L, false, 30},
                                           HeldDuringPress{"Control", XK_Control_L, false, 60},
                                           HeldDuringPress{"Alt", XK_Alt_L, false, 90},
                                           HeldDuringPress{"RightButton", NoSymbol, true, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::e2e
