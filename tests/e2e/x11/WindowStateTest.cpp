// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ExactModel.h"
#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

// The WM_CLASS class the program's window carries, for the window manager's rules.
constexpr const char* kProgramClass = "huepick";

// A maximised window must cover exactly this, from the origin on.
constexpr Rect kWholeScreen{0, 0, VirtualScreen::kWidth, VirtualScreen::kHeight};

using WindowStateTest = X11PickerTest;

TEST_F(WindowStateTest, MaximisingLaysOutAndRepaintsThePicturesForTheWholeClientArea) {
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  // Taken before maximising, as the hue expected after the restore is worked out from this height.
  const Rect bar = Layout().HueImg();
  ASSERT_NO_FATAL_FAILURE(SelectRow(100));

  Window().RequestMaximise();
  // State and area are waited for together: the window manager may mark the window maximised
  // before its new size is in place, and the layout read next has to be the large one.
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Window().IsMaximised() && Window().OuterArea() == kWholeScreen;
  })) << "the window is "
      << Window().OuterArea() << " after asking to maximise it";
  const PickerLayout maximised = Layout();
  // What survives the resize is the selected row, not its colour: row 100 of a bar of another
  // height stands for another hue, so the model is asked again with the new height.
  EXPECT_TRUE(
      Shows(WithStartUpSwatches(Pictures(maximised, ModelHueRow(100, maximised.HueImg().height)))));

  // Back to the size it had; the pictures are painted again at that size.
  Window().RequestRestore();
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), ModelHueRow(100, bar.height)))));
}

class StartMaximisedTest : public X11PickerTest {
 protected:
  // The rule is matched by the window's class, so the test sends no request of its own; with
  // another class the window would open in its normal state.
  WindowManager::Rules WindowManagerRules() const override {
    return {kProgramClass, WindowManager::StartState::Maximised};
  }
};

// There is no wait for the design size here, as the window is expected to open maximised.
TEST_F(StartMaximisedTest, FirstShowsThePicturesAtTheMaximisedSize) {
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Window().IsMaximised() && Window().OuterArea() == kWholeScreen;
  })) << "the window opened as "
      << Window().OuterArea() << " with WM_CLASS class \"" << Window().ResourceClass() << "\"";
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), MakeColour(255, 0, 0)))));
}

class StartMinimisedTest : public X11PickerTest {
 protected:
  WindowManager::Rules WindowManagerRules() const override {
    return {kProgramClass, WindowManager::StartState::Minimised};
  }
};

TEST_F(StartMinimisedTest, RestoredShowsTheStartUpStateAtTheStoredPlace) {
  // Without this wait, a window that was never minimised would meet the next condition at once and
  // the restore would go untested.
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] { return Window().IsMinimised(); }))
      << "the window did not start minimised";
  Window().RequestActivate();
  ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Window().IsShown() && !Window().IsMinimised();
  })) << "the window was not restored";
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  // Waited for, since the window may be shown before it has reached its place; a wrong position
  // still lets the pictures be checked.
  EXPECT_TRUE(Deadline(kDefaultWait).Await([&] {
    return Window().OuterArea().TopLeft() == Point{2217, 278};
  })) << "the window came back at "
      << Window().OuterArea().TopLeft();
  EXPECT_TRUE(Shows(WithStartUpSwatches(Pictures(Layout(), MakeColour(255, 0, 0)))));
}

}  // namespace
}  // namespace huepick::e2e
