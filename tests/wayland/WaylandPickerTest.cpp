/*
 * Runs the picker on a sway session and compares screenshots with model pictures pixel by pixel.
 * SetUp() makes the session and starts the program; Shows() then repeats Matches() until a shot
 * agrees, the program ends or the time is up. Matches() leaves its shot in m_lastShot, which
 * Failure() writes to the artefacts, so a capture has to come before Failure().
 */
#include "WaylandPickerTest.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <thread>

#include "Command.h"
#include "ExactModel.h"

namespace huepick::wayland {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::Describe;
using e2e::kDefaultWait;

// Wider than any pointer image around its hot spot, whichever way it extends.
constexpr int kPointerReach = 40;

// `at` is in device pixels but `pointer` in logical ones, so both the position and the reach are
// scaled: at scale 2 a pointer at (50, 50) covers device pixels 21 to 179 on each axis.
bool UnderPointer(Point at, Point pointer, int scale) {
  return std::abs(at.x - pointer.x * scale) < kPointerReach * scale &&
         std::abs(at.y - pointer.y * scale) < kPointerReach * scale;
}

}  // namespace

void WaylandPickerTest::SetUp() {
  m_session = std::make_unique<WaylandSession>(
      e2e::ArtifactDirOfCurrentTest(HUEPICK_WAYLAND_ARTIFACTS), OutputScale());
  ASSERT_NO_FATAL_FAILURE(StartProgram("huepick.log"));
}

void WaylandPickerTest::TearDown() {
  // gtest calls TearDown() even when SetUp() failed, and m_session is still null if making the
  // session threw.
  if (m_session) {
    EXPECT_EQ(ReadFile(Session().Program().LogPath()), "") << "the program's output";
  }
}

void WaylandPickerTest::StartProgram(const std::string& logName) {
  m_session->StartProgram(logName);
  // Input sent before the first picture is on the screen could reach a
  // window that sway has not placed yet.
  ParkPointer();
  ASSERT_TRUE(ClientSizeBecomes(e2e::kDesignClientSize));
  ASSERT_TRUE(Shows(AwaitedAtStart()));
}

bool WaylandPickerTest::Matches(const std::vector<ExpectedPicture>& pictures,
                                std::string& failures) {
  const Rect client = Client();
  const Point pointer = Mouse().Position();
  // ParkPointer() leaves the pointer at exactly (0, 0). Anywhere else, differences close to it are
  // excused.
  const bool parked = pointer == Point{0, 0};
  const int scale = Session().Scale();
  // The client area is in logical coordinates, the pictures and the shot in device pixels: at
  // scale 2 a client area at (100, 60) begins at device pixel (200, 120).
  const Point origin{client.left * scale, client.top * scale};
  m_lastShot = Session().Capture(client);
  std::ostringstream out;
  out << "client area " << client;
  bool matches = true;
  for (const ExpectedPicture& picture : pictures) {
    std::size_t differing = 0;
    for (int y = 0; y < picture.area.height; ++y) {
      for (int x = 0; x < picture.area.width; ++x) {
        const Point at = origin + picture.area.At(x, y);
        const TColor shown = m_lastShot.At(at);
        if (shown == picture.At(x, y) || (!parked && UnderPointer(at, pointer, scale))) {
          continue;
        }
        // Only the first difference of a picture is spelt out; the others are just counted, which
        // keeps the message short when a whole picture is wrong.
        if (differing++ == 0) {
          out << "\n  " << picture.name << " at client " << picture.area.TopLeft()
              << ": first difference at " << Point{x, y} << " of the picture, device pixel " << at
              << ": expected " << Describe(picture.At(x, y)) << ", sway shows "
              << (m_lastShot.Contains(at) ? Describe(shown) : "nothing (off the window)");
        }
      }
    }
    if (differing != 0) {
      matches = false;
      out << "; " << differing << " of " << picture.pixels.size() << " pixels differ";
    }
  }
  failures = out.str();
  return matches;
}

::testing::AssertionResult WaylandPickerTest::Shows(const std::vector<ExpectedPicture>& pictures) {
  const Deadline deadline(kDefaultWait);
  std::string failures;
  // A shot is compared before the deadline is looked at, so there is at least one for Failure() to
  // write. A program that has ended paints nothing more, so its exit stops the wait early.
  while (!Matches(pictures, failures)) {
    if (Session().Program().Poll() || deadline.Passed()) {
      return Failure("sway did not show what it should (" + failures + ")");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{10});
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult WaylandPickerTest::ClientSizeBecomes(Size size) {
  if (Deadline(kDefaultWait).Await([&] { return Client().Extent() == size; })) {
    return ::testing::AssertionSuccess();
  }
  // The wait above looks only at the extent and takes no shot; without this one Failure() would
  // write an older picture.
  m_lastShot = Session().Capture(Client());
  std::ostringstream what;
  what << "the client area stayed " << Client().Extent() << " instead of becoming " << size;
  return Failure(what.str());
}

::testing::AssertionResult WaylandPickerTest::Failure(const std::string& what) {
  // The counter gives each failure of a test its own file, screen-1.ppm, screen-2.ppm and so on.
  const std::string path =
      Session().ArtifactDir() + "/screen-" + std::to_string(++m_screenshots) + ".ppm";
  m_lastShot.WritePpm(path);
  return ::testing::AssertionFailure()
         << what << "; the program " << ChildProcess::Describe(Session().Program().Poll())
         << "\n  screenshot: " << path;
}

std::vector<ExpectedPicture> WaylandPickerTest::StartUpPictures() {
  std::vector<ExpectedPicture> pictures =
      Pictures({e2e::kDesignClientSize, 0}, MakeColour(255, 0, 0));
  pictures.push_back(Foreground(clWhite));
  pictures.push_back(Background(clBlack));
  return pictures;
}

std::vector<ExpectedPicture> WaylandPickerTest::Pictures(const PickerLayout& layout, TColor hue) {
  return {ExpectedPicture::HueBar(layout.HueImg()),
          ExpectedPicture::ColourSquare(layout.ColImg(), hue)};
}

ExpectedPicture WaylandPickerTest::Foreground(TColor colour) {
  return ExpectedPicture::Filled("foreground swatch", PickerLayout::FGColorPanelFace(), colour);
}

ExpectedPicture WaylandPickerTest::Background(TColor colour) {
  return ExpectedPicture::Filled("background swatch", PickerLayout::BGColorPanelFace(), colour);
}

void WaylandPickerTest::SettleInput() {
  // A new row on each call keeps the swatch colour left by the previous call from passing for the
  // awaited one. For a square 256 high the rows run 65, 66 up to 95, then 64, and repeat after 32
  // calls.
  const Rect square = Layout().ColImg();
  // Rows of column 0 are greys, the same for every hue; take a new one each time.
  const int row = square.height / 4 + (++m_settles % 32);
  Mouse().Click(OnScreen(square, 0, row), Button::Right);
  // The current hue is not known here; column 0 is the same for every hue, so clBlack serves as
  // well as another.
  ASSERT_TRUE(Shows({Background(
      huepick::testing::ModelSquarePixel(clBlack, 0, square.width, row, square.height))}));
}

::testing::AssertionResult WaylandPickerTest::ClosesCleanly() {
  if (!Session().RequestClose()) {
    return ::testing::AssertionFailure() << "sway did not close the window";
  }
  const auto status = Session().Program().WaitForExit(kDefaultWait);
  // Read after the wait for the exit, so that anything written while closing counts too.
  const std::string output = ReadFile(Session().Program().LogPath());
  // `status` is tested before it is read, as the wait can end without one. Death by a signal fails
  // WIFEXITED.
  if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 && output.empty()) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "after its window was closed the program " << ChildProcess::Describe(status)
         << (output.empty() ? ", writing nothing" : ", writing:\n" + output);
}

}  // namespace huepick::wayland
