// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using StartUpTest = WaylandPickerTest;

// The fixture has seen both pictures exact and opaque over the desktop, and
// the swatches, at the stored client size.
TEST_F(StartUpTest, OpensTitledWithItsAppIdAndShowsThePicturesAndSwatches) {
  const Sway::View view = Session().Window();
  EXPECT_EQ(view.title, WaylandSession::kCaption);
  EXPECT_EQ(view.appId, HUEPICK_APP_ID);
  EXPECT_EQ(view.client.Extent(), e2e::kDesignClientSize);
  EXPECT_TRUE(Shows(StartUpPictures()));
}

}  // namespace
}  // namespace huepick::wayland
