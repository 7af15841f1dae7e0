#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "ArtifactDir.h"
#include "Deadline.h"
#include "ExpectedPicture.h"
#include "GrimShot.h"
#include "PickerLayout.h"
#include "WaylandSession.h"

namespace huepick::wayland {

using e2e::ExpectedPicture;
using e2e::PickerLayout;

// A fresh sway desktop for each test with the program started on it, and
// helpers to find its controls in the layout and to wait for what the
// compositor must show.
class WaylandPickerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Whatever the test did, the program wrote nothing.
  void TearDown() override;

  // Starts the program (again), with its output going to `logName` in the
  // artefacts, and waits until what AwaitedAtStart() names is on the screen.
  void StartProgram(const std::string& logName);
  // Device pixels to a logical one on the session's output.
  [[nodiscard]] virtual int OutputScale() const { return 1; }
  // What shows that the window is placed and painted: by default the
  // pictures and the swatches as they start.
  [[nodiscard]] virtual std::vector<ExpectedPicture> AwaitedAtStart() const {
    return StartUpPictures();
  }

  WaylandSession& Session() { return *m_session; }
  VirtualPointer& Mouse() { return m_session->Mouse(); }

  // The client area in layout coordinates, as sway has it now.
  Rect Client() { return Session().Window().client; }
  PickerLayout Layout() { return {Client().Extent(), 0}; }
  // Point (x, y) of a control given in client-area coordinates, in the layout.
  Point OnScreen(Rect control, int x, int y) { return Client().TopLeft() + control.At(x, y); }

  // Moves the pointer onto the desktop, away from the window, so that its
  // image covers nothing the tests look at.
  void ParkPointer() { Mouse().MoveTo({0, 0}); }

  // Waits until the compositor shows every picture exactly, each given in
  // device pixels of the client area (at a scale of 1, its own pixels); it
  // does so only where they are opaque, as the desktop behind has other
  // colours. The pointer's image is drawn into the output, so the pixels
  // around the pointer count only while it is parked. On failure, keeps a
  // screenshot and says which pixel differs and how.
  ::testing::AssertionResult Shows(const std::vector<ExpectedPicture>& pictures);
  ::testing::AssertionResult ClientSizeBecomes(Size size);

  // The hue bar, the colour square and the swatches as they start.
  static std::vector<ExpectedPicture> StartUpPictures();
  // The hue bar and the colour square for `hue`, laid out as in `layout`.
  static std::vector<ExpectedPicture> Pictures(const PickerLayout& layout, TColor hue);
  static ExpectedPicture Foreground(TColor colour);
  static ExpectedPicture Background(TColor colour);

  // Everything sent so far has been handled once this returns: a right press
  // on the square's grey left column, which sets the background swatch
  // whatever the hue, is awaited on the screen.
  void SettleInput();

  // Ends the program by closing its window; the program must end with code
  // 0 and have written nothing.
  ::testing::AssertionResult ClosesCleanly();

 private:
  bool Matches(const std::vector<ExpectedPicture>& pictures, std::string& failures);
  ::testing::AssertionResult Failure(const std::string& what);

  std::unique_ptr<WaylandSession> m_session;
  GrimShot m_lastShot;
  int m_screenshots = 0;
  int m_settles = 0;
};

}  // namespace huepick::wayland
