// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StepExecutor.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <thread>

#include "ChildProcess.h"
#include "ColourTexts.h"
#include "Deadline.h"
#include "PictureMatch.h"
#include "SwatchMenuEntries.h"

namespace huepick::e2e {
namespace {

// Plays steps on the running program through PickerDisplay and on a WindowModel side by side, then
// compares the screen with what the model expects. Start has to succeed first, as it creates the
// model that the steps dereference. Run hands a step to its method, which sends the input, tells
// the model what should follow from it and ends in Settle, where the screen gets time to agree.
// The pointer is remembered in client and in screen coordinates, because the window can move under
// a resting hand.
constexpr std::chrono::milliseconds kAnswerWait{5000};
constexpr std::chrono::milliseconds kSettleWait{10000};
constexpr std::chrono::milliseconds kStillFor{30};
// Longer than a tooltip takes to show.
constexpr std::chrono::milliseconds kRest{1000};
// Longer than the double-click interval (Qt's 400 ms): a second right press on a swatch as
// quick as that is a double click, which opens no menu.
constexpr std::chrono::milliseconds kApartFromADoubleClick{500};
constexpr int kTallestAsked = 1200;

// The last column is left + width - 1: a rectangle 10 wide from 0 gives 0 to 9. It must be at
// least 1 by 1, since std::clamp needs a low bound no higher than the high one.
Point Clamped(Point p, Rect r) {
  return {std::clamp(p.x, r.left, r.left + r.width - 1),
          std::clamp(p.y, r.top, r.top + r.height - 1)};
}

// `permille` thousandths of `length`, rounded down.
int Scaled(int permille, int length) {
  // Rounding towards zero would pull spots just outside back in: -1 thousandth of 300 is -0.3 and
  // has to become -1, not 0. At the other end 999 gives 299, the last pixel, and 1000 gives 300,
  // the first one beyond.
  return static_cast<int>(std::floor(permille * static_cast<double>(length) / 1000.0));
}

Point Within(Rect r, Spot spot) {
  return {r.left + Scaled(spot.x, r.width), r.top + Scaled(spot.y, r.height)};
}

}  // namespace

// Settle takes a remainder by m_wholeEvery, so 0 or less is raised to 1, which compares whole
// screens after every step.
StepExecutor::StepExecutor(PickerDisplay& display, int wholeEvery, StepSet steps)
    : m_display(display), m_wholeEvery(std::max(wholeEvery, 1)), m_steps(steps) {}

// Captures the screen as it is now. Start and Settle pass the capture they compared instead, so
// that the picture kept fits the difference reported.
RunFailure StepExecutor::Fail(int index, const std::string& what) {
  return Fail(index, what, m_display.CaptureClient());
}

// Until Start has succeeded there is no model, and the expected picture stays empty.
RunFailure StepExecutor::Fail(int index, const std::string& what, ClientImage shown) {
  RunFailure failure{index, what, std::move(shown), {}};
  if (m_model) {
    failure.what += "\n  model: " + m_model->Describe();
    failure.expected = ViewCheck::Render(*m_model);
  }
  failure.what += "\n  the program " + ChildProcess::Describe(m_display.ProgramStatus()) + "\n  " +
                  m_display.Describe();
  return failure;
}

// The model is taken from the screen itself: each try builds a candidate from a capture and
// compares it with that same capture. A candidate that agrees becomes the model once the screen
// also holds still, so a half-drawn window is not taken for the start-up state.
std::optional<RunFailure> StepExecutor::Start() {
  std::string last = "nothing shown";
  ClientImage shown;
  Deadline(kDefaultWait).Await([&] {
    // A program that has ended stops the wait at once, with no model and so a failure. One that is
    // merely busy gives false and is tried again.
    if (m_display.ProgramStatus() || !m_display.AwaitIdle(kAnswerWait)) {
      return m_display.ProgramStatus().has_value();
    }
    shown = m_display.CaptureClient();
    const WindowModel candidate(shown);
    if (const auto differs =
            ViewCheck::Compare(candidate, shown, ClientOverlays(), m_display.PointerImage(),
                               ViewCheck::Extent::Whole, 0)) {
      last = *differs;
      return false;
    }
    if (HoldsStill(shown)) {
      m_model.emplace(candidate);
    }
    return m_model.has_value();
  });
  if (m_model) {
    return std::nullopt;
  }
  return Fail(-1, "the window never showed its start-up state: " + last, shown);
}

// A capture can fall in the middle of a repaint, so a second one, 30 ms later, has to equal it.
bool StepExecutor::HoldsStill(const ClientImage& shown) {
  std::this_thread::sleep_for(kStillFor);
  return m_display.CaptureClient() == shown;
}

std::optional<RunFailure> StepExecutor::Run(const Step& step, int index) {
  switch (step.kind) {
    case Step::Kind::Gesture:
      return Gesture(step, index);
    case Step::Kind::ResizeTo:
      return ResizeTo(step.size, index);
    case Step::Kind::ResizeAroundRow:
      return ResizeAroundRow(step.size, index);
    case Step::Kind::FrameDrag:
      return FrameDrag(step.size, index);
    case Step::Kind::Maximise:
      return Maximise(index);
    case Step::Kind::Restore:
      return Restore(index);
    case Step::Kind::MinimiseAndBack:
      return MinimiseAndBack(index);
    case Step::Kind::ColourMenu:
      return ColourMenu(step, index);
    case Step::Kind::ColourDrag:
      return ColourDrag(step, index);
  }
  return std::nullopt;
}

// Moves the pointer for the program and the model together and keeps the client position, the
// screen position and the inside flag in step. The window's origin is read afresh, since the
// window may have moved. Points outside are valid: (-20, 50) lies left of the client area.
void StepExecutor::PointTo(Point client) {
  m_pointer = client;
  const Size size = m_model->Client();
  m_pointerInWindow = Rect{0, 0, size.width, size.height}.Contains(m_pointer);
  m_pointerScreen = m_display.ClientArea().TopLeft() + m_pointer;
  m_display.MoveTo(m_pointerScreen);
  m_model->Moved(m_pointer, m_pointerInWindow);
}

// Presses go through here so that m_lastPress stays true; ColourMenu counts its pause from it, and
// a press sent straight to the display would be missed.
void StepExecutor::PressButton(Button button) {
  m_display.Press(button);
  m_lastPress = std::chrono::steady_clock::now();
}

// The display gives overlays in screen coordinates, while the comparison works in client ones.
// With the client area's corner at (100, 80), an overlay at (130, 60) moves to (30, -20).
std::vector<Rect> StepExecutor::ClientOverlays() {
  const Point client = m_display.ClientArea().TopLeft();
  std::vector<Rect> overlays = m_display.Overlays();
  for (Rect& overlay : overlays) {
    overlay.left -= client.x;
    overlay.top -= client.y;
  }
  return overlays;
}

// An overlay such as a tooltip under the pointer would receive the press in the window's place,
// while the model would count it as the window's.
bool StepExecutor::AwaitPointerUncovered() {
  return Deadline(kSettleWait).Await([&] {
    const std::vector<Rect> overlays = m_display.Overlays();
    return std::none_of(overlays.begin(), overlays.end(),
                        [&](Rect r) { return r.Contains(m_pointerScreen); });
  });
}

// A press on a swatch starts a drag or a menu, which have steps of their own, so such a point
// moves down to the first row below, keeping its column. The foreground swatch's bottom edge
// serves for both, which relies on the background one reaching no lower.
Point StepExecutor::OffTheSwatches(Point p) const {
  const Rect fg = m_model->FGColorPanel();
  if (fg.Contains(p) || m_model->BGColorPanel().Contains(p)) {
    return {p.x, fg.top + fg.height};
  }
  return p;
}

Point StepExecutor::Resolve(Spot spot) {
  const WindowModel& model = *m_model;
  const Rect visible = model.Visible();
  switch (spot.place) {
    case Place::HueImg:
      return OffTheSwatches(Clamped(Within(model.HueImg(), spot), visible));
    case Place::ColImg:
      return OffTheSwatches(Clamped(Within(model.ColImg(), spot), visible));
    case Place::Strip:
      return Clamped(Within(model.Strip(), spot), visible);
    case Place::FGColorPanel:
      return Clamped(Within(model.FGColorPanel(), spot), visible);
    case Place::BGColorPanel:
      return Clamped(Within(model.BGColorPanel(), spot), visible);
    case Place::Client: {
      // Below the labels and swatches, which have ways of their own with a press.
      const int top = model.Strip().top + model.Strip().height;
      return Clamped(Within({0, top, visible.width, visible.height - top}, spot), visible);
    }
    case Place::ScrollBar: {
      const Rect bar = model.ScrollBarArea();
      if (bar.height == 0) {
        return {Scaled(spot.x, visible.width), visible.height - 4};
      }
      return Clamped(Within(bar, spot), bar);
    }
    case Place::Outside:
      break;
  }
  const Rect client = m_display.ClientArea();
  const Rect outer = m_display.FramedArea();
  const Size screen = m_display.ScreenSize();
  const int along = std::clamp(spot.y, 0, 999);
  const int distance = 20 + (std::abs(spot.x) / 4) % 60;
  const Rect nearWindow{outer.left - 10, outer.top - 10, outer.width + 20, outer.height + 20};
  // The spot's own side first; where the screen's edge leaves no desktop
  // there, the next side that has some.
  for (int turn = 0; turn < 4; ++turn) {
    Point at;
    switch ((((spot.x % 4) + 4) % 4 + turn) % 4) {
      case 0:
        at = {outer.left - distance, outer.top + Scaled(along, outer.height)};
        break;
      case 1:
        at = {outer.left + outer.width + distance, outer.top + Scaled(along, outer.height)};
        break;
      case 2:
        at = {outer.left + Scaled(along, outer.width), outer.top - distance};
        break;
      default:
        at = {outer.left + Scaled(along, outer.width), outer.top + outer.height + distance};
        break;
    }
    at = Clamped(at, {0, 0, screen.width, screen.height});
    if (!nearWindow.Contains(at)) {
      return {at.x - client.left, at.y - client.top};
    }
  }
  // No desktop left around it (maximised): the middle of the title bar.
  const Point at{client.left + client.width / 2, (outer.top + client.top) / 2};
  return {at.x - client.left, at.y - client.top};
}

// Plays the actions in order and waits for the program to be idle after each, so that it has
// handled one before the next arrives. The screen is compared once at the end, except that a
// window request compares it on the way too.
std::optional<RunFailure> StepExecutor::Gesture(const Step& step, int index) {
  bool pressedOnScrollBar = false;
  for (const PointerAction& action : step.actions) {
    switch (action.kind) {
      case PointerAction::Kind::MoveTo:
        PointTo(Resolve(action.spot));
        break;
      case PointerAction::Kind::Press:
        // The wait applies to the first button only; further presses while one is held go out at
        // once.
        if (!m_model->AnyButtonHeld() && !AwaitPointerUncovered()) {
          return Fail(index, "a window stayed over the pointer before a press");
        }
        // Stays set for the rest of the gesture. How far the bar scrolls is the platform's choice,
        // so the final Settle then has to search the full scroll range.
        pressedOnScrollBar = pressedOnScrollBar ||
                             (m_pointerInWindow && m_model->ScrollBarArea().Contains(m_pointer));
        PressButton(action.button);
        m_model->Pressed(action.button, m_pointer, m_pointerInWindow);
        break;
      case PointerAction::Kind::Release:
        m_display.Release(action.button);
        m_model->Released(action.button);
        break;
      case PointerAction::Kind::Rest:
        std::this_thread::sleep_for(kRest);
        break;
      case PointerAction::Kind::Request:
        // These methods end in Settle, so the screen is compared in mid-gesture, with the buttons
        // still held in the program and in the model.
        if (auto failure = action.request == WindowRequest::ResizeTo ? ResizeTo(action.size, index)
                           : action.request == WindowRequest::Maximise ? Maximise(index)
                                                                       : Restore(index)) {
          return failure;
        }
        // The pointer stayed where it was on the screen, and the window moved under it.
        {
          // No motion is sent; just the client position is worked out again. If the client area's
          // left edge goes from 100 to 0, a pointer at screen column 500 changes from client
          // column 400 to 500.
          const Rect now = m_display.ClientArea();
          m_pointer = {m_pointerScreen.x - now.left, m_pointerScreen.y - now.top};
          m_pointerInWindow = Rect{0, 0, now.width, now.height}.Contains(m_pointer);
        }
        break;
    }
    if (!m_display.AwaitIdle(kAnswerWait)) {
      return Fail(index, "the program did not answer after " + ToText(step));
    }
  }
  if (pressedOnScrollBar) {
    return Settle(index, std::make_pair(0, m_model->MaxScroll()));
  }
  return Settle(index);
}

// The limit of 200 applies to the window with its frame, so a frame adding 8 columns leaves a
// client width of at least 192.
Size StepExecutor::MinimumClient() {
  const Rect client = m_display.ClientArea();
  const Rect outer = m_display.OuterArea();
  return {200 - (outer.width - client.width), 200 - (outer.height - client.height)};
}

// Callers tell the model the new size after this returns, because a narrow layout needs the scroll
// bar's height, which is measured here.
std::optional<RunFailure> StepExecutor::AwaitClientSize(Size size, int index) {
  if (!Deadline(kSettleWait).Await([&] { return m_display.ClientArea().Extent() == size; })) {
    std::ostringstream what;
    what << "the client area stayed " << m_display.ClientArea().Extent() << " instead of becoming "
         << size;
    return Fail(index, what.str());
  }
  return LearnScrollBarHeight(index);
}

// Finds the height once, at the first width narrow enough to show the bar; later calls return at
// once. If the picture would be 300 rows without the bar and 285 rows are pure hues, the bar takes
// 15. A reading counts when two in a row agree and it lies between 1 and kMaxScrollBarHeight,
// which rules out a half-finished repaint.
std::optional<RunFailure> StepExecutor::LearnScrollBarHeight(int index) {
  const Size client = m_display.ClientArea().Extent();
  if (m_model->ScrollBarHeight() || client.width >= WindowModel::kScrollWidth) {
    return std::nullopt;
  }
  // The bar's rows are pure hues, so the hue bar ends at the first row that
  // is not one; the scroll bar took the rest of its anchored height.
  const int barLeft = m_model->AnchoredHueImgLeft(client.width);
  // The pointer's image would hide the hues. With the bar at 200, column 220 is read; an image
  // from 215 moves that to 214, while one from 195 that is 30 wide also covers the bar's left edge
  // and moves it to 225.
  int column = barLeft + 20;
  if (const auto pointer = m_display.PointerImage();
      pointer && pointer->left <= column && column < pointer->left + pointer->width) {
    // Beside the pointer's image, which is narrower than the bar.
    column = pointer->left > barLeft ? pointer->left - 1 : pointer->left + pointer->width;
  }
  const int plainHeight = m_model->AnchoredPictureHeight(client.height);
  int measured = -1;
  const bool found = Deadline(kSettleWait).Await([&] {
    const ClientImage shown = m_display.CaptureClient();
    // A capture from before the resize would give a false height, so it is passed over.
    if (shown.size != client) {
      return false;
    }
    const int height = plainHeight - PureHueRows(shown, {column, 48}, plainHeight);
    const bool same = height == measured;
    measured = height;
    return same && height > 0 && height <= kMaxScrollBarHeight;
  });
  if (!found) {
    return Fail(index, "no scroll bar took its height from the pictures at a client width of " +
                           std::to_string(client.width) + " (last reading " +
                           std::to_string(measured) + " rows)");
  }
  m_model->SetScrollBarHeight(measured);
  return std::nullopt;
}

// Does nothing but compare the screen while maximised. Otherwise the size is raised to the
// minimum, and that raised size is awaited and given to the model.
std::optional<RunFailure> StepExecutor::ResizeTo(Size asked, int index) {
  if (m_display.IsMaximised()) {
    return Settle(index);
  }
  const Size minimum = MinimumClient();
  const Size size{std::max(asked.width, minimum.width), std::max(asked.height, minimum.height)};
  // When the suite allows sizes below the minimum, the raw size goes out and the window has to
  // stop at the limit by itself: asking for a width of 50 with a minimum of 192 must end at 192.
  m_display.RequestClientSize(m_steps.belowMinimum ? asked : size);
  if (auto failure = AwaitClientSize(size, index)) {
    return failure;
  }
  m_model->Resized(size);
  return Settle(index);
}

std::optional<RunFailure> StepExecutor::ResizeAroundRow(Size around, int index) {
  // The bar's height is the client height less the anchored margins and,
  // while it shows, the scroll bar; its height is learnt the first time.
  const bool narrow = around.width < WindowModel::kScrollWidth;
  if (narrow && !m_model->ScrollBarHeight()) {
    // Narrowing at the present height first brings up the scroll bar, so that its height can be
    // measured before it enters the sum below.
    if (auto failure = ResizeTo({around.width, m_model->Client().height}, index)) {
      return failure;
    }
  }
  // The margins are what the client height leaves beside the picture: 330 less 300 gives 30, and a
  // bar of 15 makes 45. With LastHueY at 200 and one extra row, the height asked for is 246. The
  // bar may still be unmeasured when the window is maximised; it then counts as 0, and ResizeTo
  // asks for nothing.
  const int margins = m_model->Client().height -
                      m_model->AnchoredPictureHeight(m_model->Client().height) +
                      (narrow ? m_model->ScrollBarHeight().value_or(0) : 0);
  const int height = m_model->LastHueY() + around.height + margins;
  if (height > kTallestAsked) {
    // Taller than the desktop leaves room for below the window's place.
    return Settle(index);
  }
  return ResizeTo({around.width, height}, index);
}

std::optional<RunFailure> StepExecutor::FrameDrag(Size distance, int index) {
  if (m_display.IsMaximised()) {
    return Settle(index);
  }
  const Rect outer = m_display.OuterArea();
  const Rect client = m_display.ClientArea();
  const Size frame{outer.width - client.width, outer.height - client.height};
  // The frame stops at 200 though the hand goes on: an outer width of 400 dragged by -250 ends at
  // 200, while the pointer still travels all 250 columns.
  const Size outerAfter{std::max(200, outer.width + distance.width),
                        std::max(200, outer.height + distance.height)};
  const Point corner{outer.left + outer.width - 2, outer.top + outer.height - 2};
  const Point target{corner.x + distance.width, corner.y + distance.height};
  m_display.MoveTo(corner);
  PressButton(Button::Left);
  constexpr int kSteps = 12;
  for (int step = 1; step <= kSteps; ++step) {
    // Multiplying before dividing makes the last motion land exactly on the target: a distance of
    // 30 gives 2 at the first step and 30 at the twelfth.
    m_display.MoveTo(
        {corner.x + distance.width * step / kSteps, corner.y + distance.height * step / kSteps});
  }
  // The window manager can take up a drag a few motions late and then waits
  // for the next one, so the hand nudges at the target until the frame follows.
  const bool followed = Deadline(kSettleWait).Await([&] {
    if (m_display.OuterArea().Extent() == outerAfter) {
      return true;
    }
    // Going one pixel past and back makes real motions; a move to where the pointer already is
    // might produce none.
    m_display.MoveTo({target.x + 1, target.y + 1});
    m_display.MoveTo(target);
    return false;
  });
  // Let go before the result is looked at, so that a failed drag does not leave the button down.
  m_display.Release(Button::Left);
  if (!followed) {
    std::ostringstream what;
    what << "dragging the frame by " << distance << " left the outer size at "
         << m_display.OuterArea().Extent() << " instead of " << outerAfter;
    return Fail(index, what.str());
  }
  const Size size{outerAfter.width - frame.width, outerAfter.height - frame.height};
  if (auto failure = AwaitClientSize(size, index)) {
    return failure;
  }
  // Resizes only ever take the scroll position back, to the range of the
  // widest size passed on the way at most.
  const bool shownBefore = m_model->ScrollBarShown();
  // Has to be worked out before ResizedThrough changes the model's size and scroll. The 2 extra
  // columns leave room for the nudges past the target. If the scroll width were 400 and the widest
  // size 300, the range would end at 400 - 302 = 98, so a scroll of 120 could drop to 98.
  const int widest = std::max(m_model->Client().width, size.width) + 2;
  const int lowest =
      shownBefore ? std::max(0, std::min(m_model->Scroll(), WindowModel::kScrollWidth - widest))
                  : 0;
  m_model->ResizedThrough(size);
  const Rect now = m_display.ClientArea();
  // The drag went straight to the display without PointTo, so the pointer's records are brought up
  // to date here.
  m_pointerScreen = target;
  m_pointer = {target.x - now.left, target.y - now.top};
  m_pointerInWindow = Rect{0, 0, now.width, now.height}.Contains(m_pointer);
  if (m_model->ScrollBarShown()) {
    // The outer min keeps the range from being empty when the resize already took the model's
    // scroll below `lowest`.
    return Settle(index, std::make_pair(std::min(lowest, m_model->Scroll()), m_model->Scroll()));
  }
  return Settle(index);
}

std::optional<RunFailure> StepExecutor::Maximise(int index) {
  if (m_display.IsMaximised()) {
    return Settle(index);
  }
  // Noted before the request goes out, as Restore waits for exactly this size to return.
  m_sizeBeforeMaximising = m_display.ClientArea().Extent();
  m_display.RequestMaximise();
  const Size screen = m_display.ScreenSize();
  // The maximised state and the new frame need not arrive together, so both are awaited before the
  // model takes the size.
  if (!Deadline(kSettleWait).Await([&] {
        return m_display.IsMaximised() &&
               m_display.OuterArea() == Rect{0, 0, screen.width, screen.height};
      })) {
    std::ostringstream what;
    what << "the window is " << m_display.OuterArea() << " after asking to maximise it";
    return Fail(index, what.str());
  }
  m_model->Resized(m_display.ClientArea().Extent());
  return Settle(index);
}

// Without an earlier Maximise through this class there is no size to wait for, and the screen is
// just compared.
std::optional<RunFailure> StepExecutor::Restore(int index) {
  if (!m_display.IsMaximised() || !m_sizeBeforeMaximising) {
    return Settle(index);
  }
  m_display.RequestRestore();
  if (auto failure = AwaitClientSize(*m_sizeBeforeMaximising, index)) {
    return failure;
  }
  m_model->Resized(*m_sizeBeforeMaximising);
  return Settle(index);
}

// The model is told nothing: the window has to look the same after coming back.
std::optional<RunFailure> StepExecutor::MinimiseAndBack(int index) {
  m_display.RequestMinimise();
  if (!Deadline(kSettleWait).Await([&] { return m_display.IsMinimised(); })) {
    return Fail(index, "the window was not minimised");
  }
  m_display.RequestActivate();
  if (!Deadline(kSettleWait).Await([&] { return !m_display.IsMinimised(); })) {
    return Fail(index, "the window did not come back after being minimised");
  }
  return Settle(index);
}

std::optional<RunFailure> StepExecutor::ColourMenu(const Step& step, int index) {
  PointTo(Resolve(step.from));
  if (!AwaitPointerUncovered()) {
    return Fail(index, "a window stayed over the pointer before a press");
  }
  const bool foreground = m_model->FGColorPanel().Contains(m_pointer);
  // A hand that opens a menu again pauses first.
  std::this_thread::sleep_until(m_lastPress + kApartFromADoubleClick);
  PressButton(Button::Right);
  m_model->Pressed(Button::Right, m_pointer, m_pointerInWindow);
  m_display.Release(Button::Right);
  m_model->Released(Button::Right);
  // The menu opens with its corner at the pointer, or as near as the screen allows.
  m_model->MenuOpened();
  std::optional<Rect> menu;
  if (!Deadline(kSettleWait).Await([&] {
        for (const Rect& overlay : m_display.Overlays()) {
          if (overlay.Contains(m_pointerScreen)) {
            menu = overlay;
          }
        }
        return menu.has_value();
      })) {
    return Fail(index, "no menu opened on a right press on the swatch");
  }
  if (auto failure = Settle(index)) {
    return failure;
  }
  const std::optional<TColor> colour = foreground ? m_model->Foreground() : m_model->Background();
  if (step.choice == Step::MenuChoice::Escape) {
    m_display.TapEscape();
  } else {
    const Point entry =
        MiddleOf(step.choice == Step::MenuChoice::CopyHex ? SwatchMenuEntry::CopyHex
                                                          : SwatchMenuEntry::CopyRgb,
                 *menu);
    m_display.MoveTo(entry);
    PressButton(Button::Left);
    m_display.Release(Button::Left);
    m_pointerScreen = entry;
  }
  if (!Deadline(kSettleWait).Await([&] {
        const std::vector<Rect> overlays = m_display.Overlays();
        return std::find(overlays.begin(), overlays.end(), *menu) == overlays.end();
      })) {
    return Fail(index, "the swatch's menu stayed open");
  }
  m_model->MenuClosed();
  const Point client = m_display.ClientArea().TopLeft();
  PointTo({m_pointerScreen.x - client.x, m_pointerScreen.y - client.y});
  if (step.choice != Step::MenuChoice::Escape && colour) {
    const TColor shown = *colour == clInvalidColour ? m_model->WindowColour() : *colour;
    const std::string expected =
        step.choice == Step::MenuChoice::CopyHex ? HexText(shown) : RgbText(shown);
    std::string copied;
    if (!Deadline(kSettleWait).Await([&] {
          return (copied = m_display.ReadClipboard()) == expected;
        })) {
      return Fail(index, "the clipboard holds \"" + copied + "\" instead of \"" + expected + "\"");
    }
    m_model->Copied(shown);
  }
  return Settle(index);
}

std::optional<RunFailure> StepExecutor::ColourDrag(const Step& step, int index) {
  PointTo(Resolve(step.from));
  if (!AwaitPointerUncovered()) {
    return Fail(index, "a window stayed over the pointer before a press");
  }
  PressButton(Button::Left);
  m_model->Pressed(Button::Left, m_pointer, m_pointerInWindow);
  // Past the drag distance in small steps, then on to where it is let go.
  const Point start = m_pointer;
  // Eight motions of 4 rows end 32 rows below the press.
  for (int step = 1; step <= 8; ++step) {
    PointTo({start.x, start.y + 4 * step});
  }
  const Point last = m_pointer;
  // Resolved after the drag has begun, against the layout of that moment.
  const Point to = Resolve(step.to);
  constexpr int kGlide = 6;
  for (int step = 1; step <= kGlide; ++step) {
    PointTo({last.x + (to.x - last.x) * step / kGlide, last.y + (to.y - last.y) * step / kGlide});
  }
  m_display.Release(Button::Left);
  m_model->Released(Button::Left);
  return Settle(index);
}

// Ends a step: retries until the screen agrees with the model, or fails with the last difference.
// With a scroll range, the model's own scroll is set to the position found, and later steps build
// on it.
std::optional<RunFailure> StepExecutor::Settle(int index,
                                               std::optional<std::pair<int, int>> scrollRange) {
  if (!m_display.AwaitIdle(kAnswerWait)) {
    return Fail(index, "the program did not answer");
  }
  // With m_wholeEvery at 5, the steps with index 4, 9 and 14 get the whole comparison.
  const auto extent =
      (index + 1) % m_wholeEvery == 0 ? ViewCheck::Extent::Whole : ViewCheck::Extent::Sampled;
  // Depends on the index alone, so retries and a replay of the same step use the same seed.
  const auto seed = static_cast<std::uint64_t>(index) + 1;
  std::string differs;
  ClientImage shown;
  const bool settled = Deadline(kSettleWait).Await([&] {
    // Ends the wait early; the status is looked at again afterwards, ahead of `settled`, so this
    // true is not taken for agreement.
    if (m_display.ProgramStatus()) {
      return true;
    }
    shown = m_display.CaptureClient();
    const std::vector<Rect> overlays = ClientOverlays();
    const std::optional<Rect> pointer = m_display.PointerImage();
    if (scrollRange) {
      // The platform's steps decide how far a scroll goes: the position the
      // screen agrees with, within what the user's doing allows.
      int scroll = scrollRange->second;
      // The lowest position that agrees wins. If none does, the top of the range stays and the
      // comparison below reports the difference.
      for (int candidate = scrollRange->first; candidate <= scrollRange->second; ++candidate) {
        m_model->SetScroll(candidate);
        if (ViewCheck::AgreesOnScrolledRows(*m_model, shown, pointer)) {
          scroll = candidate;
          break;
        }
      }
      m_model->SetScroll(scroll);
    }
    // The sampled comparison comes first, then the stillness check, and the whole comparison runs
    // only once both have passed, which keeps the retries short.
    auto result =
        ViewCheck::Compare(*m_model, shown, overlays, pointer, ViewCheck::Extent::Sampled, seed);
    if (!result && !HoldsStill(shown)) {
      result = "the screen kept changing";
    } else if (!result && extent == ViewCheck::Extent::Whole) {
      result = ViewCheck::Compare(*m_model, shown, overlays, pointer, extent, seed);
    }
    differs = result.value_or("");
    return !result.has_value();
  });
  if (m_display.ProgramStatus()) {
    return Fail(index, "the program ended", shown);
  }
  if (!settled) {
    return Fail(index, differs, shown);
  }
  return std::nullopt;
}

}  // namespace huepick::e2e
