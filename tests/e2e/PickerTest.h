#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Deadline.h"
#include "ExpectedPicture.h"
#include "PickerLayout.h"
#include "PickerSession.h"
#include "ScreenShot.h"

namespace huepick::e2e {

// A fresh run of the program for each test, with helpers to find its
// controls on the screen and to wait for what the screen must show.
class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override;

  virtual WindowManager::Rules WindowManagerRules() const { return {}; }
  // The program's QT_SCALE_FACTOR; none, unscaled.
  virtual std::optional<std::string> ScaleFactor() const { return std::nullopt; }

  PickerSession& Session() { return *m_session; }
  Pointer& Mouse() { return m_session->Mouse(); }
  Keyboard& Keys() { return m_session->Keys(); }
  const TopLevelWindow& Window() { return m_session->Window(); }

  // The client area in screen coordinates, as the server has it now.
  Rect Client() { return Window().ClientArea(); }
  PickerLayout Layout(int scrollBarHeight = 0) { return {Client().Extent(), scrollBarHeight}; }
  // Point (x, y) of a control given in client-area coordinates, on the screen.
  Point OnScreen(Rect control, int x, int y) { return Client().TopLeft() + control.At(x, y); }

  // Waits until the screen shows every picture exactly. On failure, keeps a
  // screenshot and says which pixel differs and how.
  ::testing::AssertionResult Shows(const std::vector<ExpectedPicture>& pictures,
                                   std::chrono::milliseconds budget = kDefaultWait);
  // Waits until a horizontal scroll bar has taken its height from both
  // pictures: the hue bar at that height, and the square for the hue of
  // `selectedRow` in it.
  ::testing::AssertionResult ShowsWithScrollBar(int selectedRow, int& scrollBarHeight);
  ::testing::AssertionResult ClientSizeBecomes(Size size);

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

  // Everything sent so far has been handled once this returns: a press of
  // `button` on the square's grey left column, which sets the swatch of that
  // button whatever the hue, is awaited on the screen.
  void SettleInput(Button button);

 private:
  static constexpr int kMaxScrollBarHeight = 40;

  // One comparison of the screen as it is now; `failures` says what differs.
  bool Matches(const std::vector<ExpectedPicture>& pictures, std::string& failures);
  // Keeps the last screenshot and says where to find it.
  ::testing::AssertionResult Failure(const std::string& what);
  std::string ScreenshotPath();

  std::unique_ptr<PickerSession> m_session;
  ScreenShot m_lastShot;
  int m_screenshots = 0;
};

// A PickerTest that starts once the window shows its stored client size and the pictures for
// the bar's top row.
class StartedPickerTest : public PickerTest {
 protected:
  void SetUp() override;
};

}  // namespace huepick::e2e
