// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Deadline.h"
#include "ExpectedPicture.h"
#include "PickerDisplay.h"
#include "PickerLayout.h"

namespace huepick::e2e {

enum class Swatch { Foreground, Background };

// A fresh run of the program on a display server for each test, with
// helpers to find its controls on the screen and to wait for what the
// screen must show. Whatever the test did, the program writes nothing.
class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // What of the program's output on stderr is a fault; all of it unless a test knows better.
  [[nodiscard]] virtual std::string Unexpected(std::string output) const { return output; }

  // By default the suite's own display (StartDisplay.h).
  virtual std::unique_ptr<PickerDisplay> Start(const std::string& artifactDir);

  PickerDisplay& Desktop() { return *m_display; }

  // The client area in screen coordinates, as the server has it now.
  Rect Client() { return Desktop().ClientArea(); }
  PickerLayout Layout(int scrollBarHeight = 0) { return {Client().Extent(), scrollBarHeight}; }
  // Point (x, y) of a control given in client-area coordinates, on the screen.
  Point OnScreen(Rect control, int x, int y) { return Client().TopLeft() + control.At(x, y); }
  Point OnBar(int x, int y) { return OnScreen(Layout().HueImg(), x, y); }
  Point OnSquare(int c, int r) { return OnScreen(Layout().ColImg(), c, r); }

  // The face of a swatch inside its bevel, and its centre on the screen.
  static Rect FaceOf(Swatch swatch) {
    return swatch == Swatch::Foreground ? PickerLayout::FGColorPanelFace()
                                        : PickerLayout::BGColorPanelFace();
  }
  Point FaceCentre(Swatch swatch) {
    const Rect face = FaceOf(swatch);
    return OnScreen(face, face.width / 2, face.height / 2);
  }
  // The exact colour of the square's pixel (c, r) for `hue`, as it is laid out now.
  TColor SquarePixel(TColor hue, int c, int r);
  // Moves the pointer to the screen's top-left corner, away from the window,
  // so that its image covers nothing the tests look at.
  void ParkPointer() { Desktop().MoveTo({0, 0}); }

  // Waits until the client area shows every picture exactly, each given in
  // device pixels of the client area. On failure, keeps a screenshot and says
  // which pixel differs and how.
  ::testing::AssertionResult Shows(const std::vector<ExpectedPicture>& pictures,
                                   std::chrono::milliseconds budget = kDefaultWait);
  // Waits until a horizontal scroll bar has taken its height from both
  // pictures: the hue bar at that height, and the square for the hue of
  // `selectedRow` in it.
  ::testing::AssertionResult ShowsWithScrollBar(int selectedRow, int& scrollBarHeight);
  ::testing::AssertionResult ClientSizeBecomes(Size size);
  // Ends the program by closing its window; it must end with code 0.
  ::testing::AssertionResult ClosesCleanly();

  // The hue of `row` of the bar as it is laid out now.
  TColor RowHue(int row);
  // The square shows the hue of `row` of the bar as it is laid out now.
  ::testing::AssertionResult ShowsRowSelected(int row);
  // Selects a row of the bar with a left click and waits until the square shows its hue.
  void SelectRow(int row);

  // The hue bar and the colour square for `hue`, laid out as in `layout`.
  static std::vector<ExpectedPicture> Pictures(const PickerLayout& layout, TColor hue);
  // `pictures` and the swatches as they start: white foreground, black background.
  static std::vector<ExpectedPicture> WithStartUpSwatches(std::vector<ExpectedPicture> pictures);
  // The pictures for the bar's top row and the swatches at the stored client size.
  static std::vector<ExpectedPicture> StartUpPictures();
  static ExpectedPicture Foreground(TColor colour);
  static ExpectedPicture Background(TColor colour);

  // Everything sent so far has been handled once this returns: a press of
  // `button` on the square's grey left column, which sets the swatch of that
  // button whatever the hue, is awaited on the screen.
  void SettleInput(Button button);

  // Keeps the last capture and says where to find it.
  ::testing::AssertionResult Failure(const std::string& what);

 private:
  std::unique_ptr<PickerDisplay> m_display;
  ClientImage m_lastShot;
  int m_screenshots = 0;
};

// A PickerTest that starts once the window shows what AwaitedAtStart() names
// at its stored client size.
class StartedPickerTest : public PickerTest {
 protected:
  void SetUp() override;

  [[nodiscard]] virtual std::vector<ExpectedPicture> AwaitedAtStart() const {
    return StartUpPictures();
  }
  // The client area's logical size once the window is up.
  [[nodiscard]] virtual Size StartClientSize() const { return kDesignClientSize; }
};

}  // namespace huepick::e2e
