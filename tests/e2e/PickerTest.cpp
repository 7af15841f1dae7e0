#include "PickerTest.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "ExactModel.h"
#include "ScreenShot.h"

namespace huepick::e2e {
namespace {

std::string ArtifactDirOfCurrentTest() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::string dir = std::string(HUEPICK_E2E_ARTIFACTS) + "/" + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct Difference {
  std::size_t count = 0;
  Point first;  // in picture coordinates
  TColor expected = 0;
  TColor actual = 0;
};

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

}  // namespace

void PickerTest::SetUp() {
  m_session = std::make_unique<PickerSession>(ArtifactDirOfCurrentTest(), WindowManagerRules());
}

::testing::AssertionResult PickerTest::Shows(const std::vector<ExpectedPicture>& pictures,
                                             std::chrono::milliseconds budget) {
  const Deadline deadline(budget);
  for (;;) {
    const Rect client = Client();
    const ScreenShot shot = ScreenShot::Capture(Session().X().Get(), client);
    std::ostringstream failures;
    bool matches = true;
    for (const ExpectedPicture& picture : pictures) {
      const Difference d = Compare(picture, shot, client.TopLeft());
      if (d.count == 0) {
        continue;
      }
      matches = false;
      const Point screen = client.TopLeft() + picture.area.At(d.first.x, d.first.y);
      failures << "\n  " << picture.name << " at client " << picture.area.TopLeft() << ": "
               << d.count << " of " << picture.pixels.size() << " pixels differ; first at "
               << d.first << " of the picture, screen " << screen << ": expected "
               << Describe(d.expected) << ", screen shows "
               << (shot.Contains(screen) ? Describe(d.actual) : "nothing (off the window)");
    }
    if (matches) {
      return ::testing::AssertionSuccess();
    }
    const auto status = Session().Program().Poll();
    if (status || deadline.Passed()) {
      const std::string path = ScreenshotPath();
      shot.WritePpm(path);
      return ::testing::AssertionFailure()
             << "the screen did not show what it should (client area " << client << ", program "
             << ChildProcess::Describe(status) << "):" << failures.str()
             << "\n  screenshot of the client area: " << path;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
}

::testing::AssertionResult PickerTest::ClientSizeBecomes(Size size) {
  if (Deadline(kDefaultWait).Await([&] { return Client().Extent() == size; })) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "the client area stayed " << Client().Extent() << " instead of becoming " << size;
}

std::vector<ExpectedPicture> PickerTest::Pictures(const PickerLayout& layout, TColor hue) {
  return {ExpectedPicture::HueBar(layout.HueImg()),
          ExpectedPicture::ColourSquare(layout.ColImg(), hue)};
}

void PickerTest::SettleInput(Button button) {
  const Rect square = Layout().ColImg();
  const Rect face =
      button == Button::Left ? PickerLayout::FGColorPanelFace() : PickerLayout::BGColorPanelFace();
  const Point faceCentre = Client().TopLeft() + face.At(face.width / 2, face.height / 2);
  const TColor current =
      ScreenShot::Capture(Session().X().Get(), {faceCentre.x, faceCentre.y, 1, 1}).At(faceCentre);
  // Column 0 is the same grey ramp for every hue.
  int row = square.height / 3;
  TColor grey = huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height);
  if (grey == current) {
    row = 2 * square.height / 3;
    grey = huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height);
  }
  Mouse().Click(OnScreen(square, 0, row), button);
  ASSERT_TRUE(Shows({ExpectedPicture::Filled("swatch face after settling input", face, grey)}));
}

std::string PickerTest::ScreenshotPath() {
  return Session().ArtifactDir() + "/screen-" + std::to_string(++m_screenshots) + ".ppm";
}

}  // namespace huepick::e2e
