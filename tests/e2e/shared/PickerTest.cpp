// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PickerTest.h"

#include <sys/wait.h>

#include <sstream>

#include "ArtifactDir.h"
#include "ChildProcess.h"
#include "DisplayUnavailable.h"
#include "ExactModel.h"
#include "PictureMatch.h"
#include "StartDisplay.h"

namespace huepick::e2e {

void PickerTest::SetUp() {
  try {
    m_display = Start(ArtifactDirOfCurrentTest(ArtifactRoot()));
  } catch (const DisplayUnavailable& unavailable) {
    GTEST_SKIP() << unavailable.what();
  }
}

void PickerTest::TearDown() {
  if (m_display) {
    EXPECT_EQ(Unexpected(Desktop().ProgramOutput()), "") << "the program's output";
  }
}

std::unique_ptr<PickerDisplay> PickerTest::Start(const std::string& artifactDir) {
  return StartDisplay(artifactDir);
}

void StartedPickerTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(PickerTest::SetUp());
  if (IsSkipped()) {
    return;
  }
  // Input sent before the first picture is on the screen could reach a
  // window that is not placed yet.
  ParkPointer();
  ASSERT_TRUE(ClientSizeBecomes(StartClientSize()));
  ASSERT_TRUE(Shows(AwaitedAtStart()));
}

TColor PickerTest::RowHue(int row) {
  return huepick::testing::ModelHueRow(row, Layout().HueImg().height);
}

TColor PickerTest::SquarePixel(TColor hue, int c, int r) {
  const Rect square = Layout().ColImg();
  return huepick::testing::ModelSquarePixel(hue, c, square.width, r, square.height);
}

::testing::AssertionResult PickerTest::ShowsRowSelected(int row) {
  return Shows(Pictures(Layout(), RowHue(row)));
}

void PickerTest::SelectRow(int row) {
  Desktop().Click(OnScreen(Layout().HueImg(), 20, row), Button::Left);
  ASSERT_TRUE(ShowsRowSelected(row));
}

::testing::AssertionResult PickerTest::Shows(const std::vector<ExpectedPicture>& pictures,
                                             std::chrono::milliseconds budget) {
  std::string differences;
  const bool shown = Deadline(budget).Await([&] {
    m_lastShot = Desktop().CaptureClient();
    differences = PictureDifferences(pictures, m_lastShot, Desktop().PointerImage());
    return differences.empty() || Desktop().ProgramStatus().has_value();
  });
  if (shown && differences.empty()) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream what;
  what << "the screen did not show what it should (client area " << Client() << differences << ")";
  return Failure(what.str());
}

::testing::AssertionResult PickerTest::ShowsWithScrollBar(int selectedRow, int& scrollBarHeight) {
  std::string differences = "no scroll bar height fitted";
  int rows = 0;
  const int plainHeight = Layout().HueImg().height;
  const bool fitted = Deadline(kDefaultWait).Await([&] {
    const PickerLayout plain = Layout();
    m_lastShot = Desktop().CaptureClient();
    rows = PureHueRows(m_lastShot, plain.HueImg().At(20, 0), plain.HueImg().height);
    scrollBarHeight = plain.HueImg().height - rows;
    if (scrollBarHeight <= 0 || scrollBarHeight > kMaxScrollBarHeight) {
      return Desktop().ProgramStatus().has_value();
    }
    differences = PictureDifferences(
        Pictures(Layout(scrollBarHeight), huepick::testing::ModelHueRow(selectedRow, rows)),
        m_lastShot, Desktop().PointerImage());
    return differences.empty() || Desktop().ProgramStatus().has_value();
  });
  if (fitted && differences.empty()) {
    return ::testing::AssertionSuccess();
  }
  return Failure("no scroll bar took its height from the pictures (the hue bar is " +
                 std::to_string(rows) + " rows high, " + std::to_string(plainHeight) +
                 " without a scroll bar; " + differences + ")");
}

::testing::AssertionResult PickerTest::ClientSizeBecomes(Size size) {
  if (Deadline(kDefaultWait).Await([&] { return Client().Extent() == size; })) {
    return ::testing::AssertionSuccess();
  }
  m_lastShot = Desktop().CaptureClient();
  std::ostringstream what;
  what << "the client area stayed " << Client().Extent() << " instead of becoming " << size;
  return Failure(what.str());
}

::testing::AssertionResult PickerTest::ClosesCleanly() {
  Desktop().RequestClose();
  const auto status = Desktop().WaitForExit(kDefaultWait);
  if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "after its window was closed the program " << ChildProcess::Describe(status);
}

::testing::AssertionResult PickerTest::Failure(const std::string& what) {
  const std::string path =
      Desktop().ArtifactDir() + "/screen-" + std::to_string(++m_screenshots) + ".ppm";
  m_lastShot.WritePpm(path);
  return ::testing::AssertionFailure()
         << what << "; the program " << ChildProcess::Describe(Desktop().ProgramStatus())
         << "\n  screenshot: " << path;
}

std::vector<ExpectedPicture> PickerTest::Pictures(const PickerLayout& layout, TColor hue) {
  return {ExpectedPicture::HueBar(layout.HueImg()),
          ExpectedPicture::ColourSquare(layout.ColImg(), hue)};
}

std::vector<ExpectedPicture> PickerTest::WithStartUpSwatches(
    std::vector<ExpectedPicture> pictures) {
  pictures.push_back(Foreground(clWhite));
  pictures.push_back(Background(clBlack));
  return pictures;
}

std::vector<ExpectedPicture> PickerTest::StartUpPictures() {
  return WithStartUpSwatches(Pictures({kDesignClientSize, 0}, MakeColour(255, 0, 0)));
}

ExpectedPicture PickerTest::Foreground(TColor colour) {
  return ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), colour);
}

ExpectedPicture PickerTest::Background(TColor colour) {
  return ExpectedPicture::Filled("background swatch", PickerLayout::BGColorPanelFace(), colour);
}

void PickerTest::SettleInput(Button button) {
  const Rect square = Layout().ColImg();
  const Rect face =
      button == Button::Left ? PickerLayout::FGColorPanelFace() : PickerLayout::BGColorPanelFace();
  const TColor current = Desktop().CaptureClient().At(face.At(face.width / 2, face.height / 2));
  // Column 0 is the same grey ramp for every hue.
  int row = square.height / 3;
  TColor grey = huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height);
  if (grey == current) {
    row = 2 * square.height / 3;
    grey = huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height);
  }
  Desktop().Click(OnScreen(square, 0, row), button);
  ASSERT_TRUE(Shows({ExpectedPicture::Filled("swatch face after settling input", face, grey)}));
}

}  // namespace huepick::e2e
