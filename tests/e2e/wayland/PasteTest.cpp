// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <string>

#include "Deadline.h"
#include "SwatchMenuEntries.h"
#include "WaylandPickerTest.h"

namespace huepick::wayland {
namespace {

using e2e::Deadline;
using e2e::kDefaultWait;
using e2e::SwatchMenuEntry;

using PasteTest = WaylandPickerTest;

// Another client copies a colour with wl-copy; the swatch's menu names it and
// pastes it. The menu is found on the screen, as sway names no popup.
TEST_F(PasteTest, MenuPastesWhatAnotherClientCopied) {
  Session().RunBeside({"wl-copy", "--foreground", "#3a7bc8"}, {}, "wl-copy.log");
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Session().RunToEnd({"wl-paste", "--no-newline"}, "wl-paste.log", kDefaultWait).output ==
           "#3a7bc8";
  })) << "wl-copy never held the clipboard";

  ASSERT_NO_FATAL_FAILURE(ClickMenuEntry(e2e::Swatch::Background, SwatchMenuEntry::Paste));
  EXPECT_TRUE(Shows({Foreground(clWhite), Background(MakeColour(0x3A, 0x7B, 0xC8))}));
}

}  // namespace
}  // namespace huepick::wayland
