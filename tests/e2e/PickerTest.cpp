/*
 * Checks the program by polling the real screen: expected pictures are computed from a model, the
 * client area is captured, and the two are compared pixel by pixel until they agree, the time runs
 * out or the program ends. The expectations are laid out from the current client size, so a test
 * waits for a new size before it asks for pictures. The latest capture is kept in the fixture,
 * where the failure path writes it to disk. Input is confirmed in the same way, by waiting for its
 * visible effect.
 */
#include "PickerTest.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <thread>

#include "ArtifactDir.h"
#include "ExactModel.h"
#include "ScreenShot.h"

namespace huepick::e2e {
namespace {

// With a count of 0 the other fields hold nothing of use.
struct Difference {
  std::size_t count = 0;
  Point first;  // in picture coordinates
  TColor expected = 0;
  TColor actual = 0;
};

// Scans row by row, so the first difference is the leftmost one in the topmost differing row.
// Adding the client origin turns the picture's client coordinates into the screen coordinates that
// the shot is indexed by.
Difference Compare(const ExpectedPicture& picture, const ScreenShot& shot, Point clientOrigin) {
  Difference difference;
  for (int y = 0; y < picture.area.height; ++y) {
    for (int x = 0; x < picture.area.width; ++x) {
      const TColor actual = shot.At(clientOrigin + picture.area.At(x, y));
      const TColor expected = picture.At(x, y);
      if (actual != expected && difference.count++ == 0) {
        difference.first = {x, y};
        difference.expected = expected;
        difference.actual = actual;
      }
    }
  }
  return difference;
}

// True when at least one channel is full and at least one is zero: (255, 128, 0) passes, the grey
// (128, 128, 128) does not.
bool IsPureHue(TColor colour) {
  const int channels[] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
  return std::count(std::begin(channels), std::end(channels), 255) >= 1 &&
         std::count(std::begin(channels), std::end(channels), 0) >= 1;
}

}  // namespace

void PickerTest::SetUp() {
  m_session = std::make_unique<PickerSession>(ArtifactDirOfCurrentTest(HUEPICK_E2E_ARTIFACTS),
                                              WindowManagerRules(), ScaleFactor());
}

void StartedPickerTest::SetUp() {
  PickerTest::SetUp();
  // The size comes first because the row check takes its layout from the client area as it is at
  // that moment.
  ASSERT_TRUE(ClientSizeBecomes(kDesignClientSize));
  ASSERT_TRUE(ShowsRowSelected(0));
}

TColor PickerTest::RowHue(int row) {
  return huepick::testing::ModelHueRow(row, Layout().HueImg().height);
}

::testing::AssertionResult PickerTest::ShowsRowSelected(int row) {
  return Shows(Pictures(Layout(), RowHue(row)));
}

void PickerTest::SelectRow(int row) {
  Mouse().Click(OnScreen(Layout().HueImg(), 20, row), Button::Left);
  ASSERT_TRUE(ShowsRowSelected(row));
}

bool PickerTest::Matches(const std::vector<ExpectedPicture>& pictures, std::string& failures) {
  // Read once, so that the capture and the comparison use the same origin even if the window moves
  // meanwhile.
  const Rect client = Client();
  m_lastShot = ScreenShot::Capture(Session().X().Get(), client);
  std::ostringstream out;
  out << "client area " << client;
  bool matches = true;
  for (const ExpectedPicture& picture : pictures) {
    const Difference d = Compare(picture, m_lastShot, client.TopLeft());
    if (d.count == 0) {
      continue;
    }
    matches = false;
    const Point screen = client.TopLeft() + picture.area.At(d.first.x, d.first.y);
    out << "\n  " << picture.name << " at client " << picture.area.TopLeft() << ": " << d.count
        << " of " << picture.pixels.size() << " pixels differ; first at " << d.first
        << " of the picture, screen " << screen << ": expected " << Describe(d.expected)
        << ", screen shows "
        << (m_lastShot.Contains(screen) ? Describe(d.actual) : "nothing (off the window)");
  }
  failures = out.str();
  return matches;
}

::testing::AssertionResult PickerTest::Shows(const std::vector<ExpectedPicture>& pictures,
                                             std::chrono::milliseconds budget) {
  const Deadline deadline(budget);
  std::string failures;
  // Compares at least once, whatever the budget. The pictures are fixed by the caller, so a resize
  // during the wait does not change what is expected.
  while (!Matches(pictures, failures)) {
    // A program that has ended will paint nothing more, so there is no point in waiting out the
    // budget.
    const auto status = Session().Program().Poll();
    if (status || deadline.Passed()) {
      return Failure("the screen did not show what it should (" + failures + ")");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult PickerTest::ShowsWithScrollBar(int selectedRow, int& scrollBarHeight) {
  const Deadline deadline(kDefaultWait);
  std::string failures = "no scroll bar height fitted";
  for (;;) {
    // The bar's rows are pure hues, so it ends at the first row that is not one.
    const PickerLayout plain = Layout();
    const Point probe = OnScreen(plain.HueImg(), 20, 0);
    const ScreenShot column =
        ScreenShot::Capture(Session().X().Get(), {probe.x, probe.y, 1, plain.HueImg().height});
    int rows = 0;
    while (rows < plain.HueImg().height && IsPureHue(column.At({probe.x, probe.y + rows}))) {
      ++rows;
    }
    // What the bar lost is the scroll bar's height: 240 pure rows out of 256 give 16. A result of
    // 0 means no scroll bar has appeared yet, and one above the limit is not accepted as a scroll
    // bar, so both lead to another round.
    scrollBarHeight = plain.HueImg().height - rows;
    if (scrollBarHeight > 0 && scrollBarHeight <= kMaxScrollBarHeight &&
        Matches(Pictures(Layout(scrollBarHeight), huepick::testing::ModelHueRow(selectedRow, rows)),
                failures)) {
      return ::testing::AssertionSuccess();
    }
    if (Session().Program().Poll() || deadline.Passed()) {
      return Failure("no scroll bar took its height from the pictures (the hue bar is " +
                     std::to_string(rows) + " rows high, " + std::to_string(plain.HueImg().height) +
                     " without a scroll bar; " + failures + ")");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
}

::testing::AssertionResult PickerTest::Failure(const std::string& what) {
  const std::string path = ScreenshotPath();
  // Writes whatever was captured last, so a caller that has compared no pictures must take a shot
  // first.
  m_lastShot.WritePpm(path);
  return ::testing::AssertionFailure()
         << what << "; the program " << ChildProcess::Describe(Session().Program().Poll())
         << "\n  screenshot: " << path;
}

::testing::AssertionResult PickerTest::ClientSizeBecomes(Size size) {
  if (Deadline(kDefaultWait).Await([&] { return Client().Extent() == size; })) {
    return ::testing::AssertionSuccess();
  }
  // Takes in the frame as well, as the size itself is in question here.
  m_lastShot = ScreenShot::Capture(Session().X().Get(), Window().OuterArea());
  std::ostringstream what;
  what << "the client area stayed " << Client().Extent() << " instead of becoming " << size;
  return Failure(what.str());
}

std::vector<ExpectedPicture> PickerTest::Pictures(const PickerLayout& layout, TColor hue) {
  return {ExpectedPicture::HueBar(layout.HueImg()),
          ExpectedPicture::ColourSquare(layout.ColImg(), hue)};
}

std::vector<ExpectedPicture> PickerTest::WithStartUpSwatches(
    std::vector<ExpectedPicture> pictures) {
  pictures.push_back(
      ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), clWhite));
  pictures.push_back(
      ExpectedPicture::Filled("background swatch", PickerLayout::BGColorPanelFace(), clBlack));
  return pictures;
}

void PickerTest::SettleInput(Button button) {
  const Rect square = Layout().ColImg();
  const Rect face =
      button == Button::Left ? PickerLayout::FGColorPanelFace() : PickerLayout::BGColorPanelFace();
  const Point faceCentre = Client().TopLeft() + face.At(face.width / 2, face.height / 2);
  // The swatch's present colour decides which grey to click below.
  const TColor current =
      ScreenShot::Capture(Session().X().Get(), {faceCentre.x, faceCentre.y, 1, 1}).At(faceCentre);
  // Column 0 is the same grey ramp for every hue.
  int row = square.height / 3;
  TColor grey = huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height);
  // Were the new grey equal to the present one, the wait would succeed before the click was
  // handled. With 256 rows the choice is row 85, or row 170 if the swatch already has that grey.
  if (grey == current) {
    row = 2 * square.height / 3;
    grey = huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height);
  }
  Mouse().Click(OnScreen(square, 0, row), button);
  ASSERT_TRUE(Shows({ExpectedPicture::Filled("swatch face after settling input", face, grey)}));
}

std::string PickerTest::ScreenshotPath() {
  // Counting up first names the first shot screen-1.ppm and keeps later ones in the same test from
  // overwriting it.
  return Session().ArtifactDir() + "/screen-" + std::to_string(++m_screenshots) + ".ppm";
}

}  // namespace huepick::e2e
