// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "StepGenerator.h"

#include <array>

namespace huepick::e2e {
namespace {

// Turns one seeded random engine into a stream of steps. Next draws candidates from Any until the
// step set holds one, and Take collects the accepted ones in order; Any picks a kind by weight and
// leaves the details to that kind's builder, which draws its spots, buttons and sizes through
// Between. Since every draw moves the same engine on, the number and order of draws decide what a
// seed means: adding or reordering one changes the steps that come after it.
PointerAction MoveTo(Spot spot) {
  return {PointerAction::Kind::MoveTo, spot, Button::Left, {}, {}};
}
PointerAction Press(Button button) { return {PointerAction::Kind::Press, {}, button, {}, {}}; }
PointerAction Release(Button button) { return {PointerAction::Kind::Release, {}, button, {}, {}}; }
// The button is only a filler here, and the size counts only for ResizeTo.
PointerAction Request(WindowRequest request, Size size = {}) {
  return {PointerAction::Kind::Request, {}, Button::Left, request, size};
}

// Leaves the kind as Step sets it by default, so this relies on that default being Gesture.
Step GestureOf(std::vector<PointerAction> actions) {
  Step step;
  step.actions = std::move(actions);
  return step;
}

Step Sized(Step::Kind kind, Size size) {
  Step step;
  step.kind = kind;
  step.size = size;
  return step;
}

Step Plain(Step::Kind kind) { return Sized(kind, {}); }

// Client widths around the scroll bar's threshold (the render-time label's
// right edge at 297) and the narrowest the minimum allows.
constexpr std::array<int, 8> kTellingWidths{296, 297, 298, 150, 200, 250, 305, 337};

}  // namespace

// `low` must not exceed `high`. The distribution is made anew for each call and carries nothing
// over, so a result depends on the engine's state alone.
int StepGenerator::Between(int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool StepGenerator::OneIn(int n) { return Between(1, n) == 1; }

// Of ten equal picks, 0 to 4 give left, 5 to 7 right, and 8 and 9 middle.
Button StepGenerator::AnyButton() {
  const int pick = Between(0, 9);
  return pick < 5 ? Button::Left : pick < 8 ? Button::Right : Button::Middle;
}

// 0 to 999 spans the place from its first pixel to its last. One draw in ten gives each edge
// exactly, and one in ten lies beyond: -150 to -1 before it or 1000 to 1150 after it.
int StepGenerator::Coordinate() {
  switch (Between(0, 9)) {
    case 0:
      return 0;
    case 1:
      return 999;  // the last pixel
    case 2:
      return Between(0, 1) == 0 ? -Between(1, 150) : 1000 + Between(0, 150);
    default:
      return Between(0, 999);
  }
}

// Braces evaluate from left to right, so x is drawn before y with any compiler; a call with
// parentheses would not promise that.
Spot StepGenerator::Aim(Place place) { return {place, Coordinate(), Coordinate()}; }

Spot StepGenerator::AimAtPicture() {
  return Aim(Between(0, 1) == 0 ? Place::HueImg : Place::ColImg);
}

Spot StepGenerator::AimAnywhere() {
  switch (Between(0, 9)) {
    case 0:
    case 1:
    case 2:
      return Aim(Place::HueImg);
    case 3:
    case 4:
    case 5:
      return Aim(Place::ColImg);
    case 6:
      return Aim(Place::Strip);
    case 7:
    case 8:
      return Aim(Place::Client);
    default:
      return Aim(Place::Outside);
  }
}

Spot StepGenerator::AimAtSwatch() {
  // On it, its frame included: what lies beside it is the window's.
  const auto inside = [this] {
    // Each edge takes a fifth of the picks. Unlike Coordinate, this stays within 0 to 999.
    const int pick = Between(0, 4);
    return pick == 0 ? 0 : pick == 1 ? 999 : Between(0, 999);
  };
  return {OneIn(2) ? Place::FGColorPanel : Place::BGColorPanel, inside(), inside()};
}

Step StepGenerator::Click() {
  // Presses land on the pictures, the window's background or off the window,
  // and now and then on a swatch, where a right press opens its menu (a step
  // of its own).
  if (OneIn(12)) {
    const Button button = OneIn(2) ? Button::Left : Button::Middle;
    return GestureOf({MoveTo(AimAtSwatch()), Press(button), Release(button)});
  }
  const Spot spot = OneIn(6) ? Aim(OneIn(2) ? Place::Client : Place::Outside) : AimAtPicture();
  const Button button = AnyButton();
  // Both returns hold exactly a move, a press and a release, in that order; DoubleClick picks the
  // last two out by index.
  return GestureOf({MoveTo(spot), Press(button), Release(button)});
}

Step StepGenerator::ColourMenu() {
  Step step = Plain(Step::Kind::ColourMenu);
  step.from = AimAtSwatch();
  const int pick = Between(0, 2);
  step.choice = pick == 0   ? Step::MenuChoice::Escape
                : pick == 1 ? Step::MenuChoice::CopyHex
                            : Step::MenuChoice::CopyRgb;
  return step;
}

Step StepGenerator::ColourDrag() {
  Step step = Plain(Step::Kind::ColourDrag);
  step.from = AimAtSwatch();
  step.to = AimAnywhere();
  return step;
}

Step StepGenerator::DoubleClick() {
  Step step = Click();
  // Copies, not references: the first push_back may move the vector's elements, and a reference to
  // the release would then dangle.
  const PointerAction press = step.actions[1];
  const PointerAction release = step.actions[2];
  step.actions.push_back(press);
  step.actions.push_back(release);
  return step;
}

Step StepGenerator::Drag() {
  const Button button = AnyButton();
  const Spot start = OneIn(8) ? Aim(OneIn(2) ? Place::Client : Place::Outside) : AimAtPicture();
  // The first button is down from here. With left held, three moves and the chord at move 1, the
  // step can become: move, press left, move, press right, move, release left, move, release right.
  Step step = GestureOf({MoveTo(start), Press(button)});
  const int moves = Between(1, 6);
  // Sometimes a second button joins on the way and one of them lets go first.
  const int chordAt = OneIn(3) ? Between(0, moves - 1) : -1;
  Button chord = AnyButton();
  // Two different buttons make a chord, so an equal draw is replaced: left by right, the others by
  // left.
  if (chord == button) {
    chord = button == Button::Left ? Button::Right : Button::Left;
  }
  bool chordHeld = false;
  bool buttonHeld = true;
  for (int move = 0; move < moves; ++move) {
    // Without a chord, chordAt is -1 and never matches. With one, the press comes before that
    // round's move, so at least one move is made with both buttons held.
    if (move == chordAt) {
      step.actions.push_back(Press(chord));
      chordHeld = true;
    } else if (chordHeld && buttonHeld && OneIn(3)) {
      step.actions.push_back(Release(button));
      buttonHeld = false;
    }
    if (OneIn(8)) {
      // The window changes under the held pointer.
      const int pick = Between(0, 3);
      step.actions.push_back(pick == 0 ? Request(WindowRequest::Maximise)
                             : pick == 1
                                 ? Request(WindowRequest::Restore)
                                 : Request(WindowRequest::ResizeTo,
                                           {kTellingWidths[Between(0, kTellingWidths.size() - 1)],
                                            Between(150, 500)}));
    }
    step.actions.push_back(MoveTo(AimAnywhere()));
  }
  // Whatever is still down goes up here, so no drag leaves a button held for the next step.
  if (buttonHeld) {
    step.actions.push_back(Release(button));
  }
  if (chordHeld) {
    step.actions.push_back(Release(chord));
  }
  return step;
}

Step StepGenerator::Hover() {
  Step step = GestureOf({});
  for (int move = Between(1, 4); move > 0; --move) {
    step.actions.push_back(MoveTo(OneIn(4) ? AimAtSwatch() : AimAnywhere()));
  }
  // A rest comes last, after at least one move. StepSet counts it with the swatches, so a set
  // without those rejects the whole hover.
  if (OneIn(3)) {
    step.actions.push_back({PointerAction::Kind::Rest, {}, Button::Left, {}, {}});
  }
  return step;
}

Step StepGenerator::Scroll() {
  // A click on the bar's trough pages; a press on its thumb drags it.
  const Spot from{Place::ScrollBar, Between(0, 999), 500};
  Step step = GestureOf({MoveTo(from), Press(Button::Left)});
  if (OneIn(2)) {
    // x runs along the bar and y across it; x may pass either end by up to about a fifth of the
    // bar's length.
    step.actions.push_back(MoveTo({Place::ScrollBar, Between(-200, 1200), Between(0, 999)}));
  }
  step.actions.push_back(Release(Button::Left));
  return step;
}

Step StepGenerator::ResizeTo() {
  const int width =
      OneIn(2) ? kTellingWidths[Between(0, kTellingWidths.size() - 1)] : Between(120, 900);
  const int height = OneIn(4) ? Between(100, 200) : Between(150, 700);
  return Sized(Step::Kind::ResizeTo, {width, height});
}

Step StepGenerator::ResizeAroundRow() {
  const int width =
      OneIn(2) ? kTellingWidths[Between(0, kTellingWidths.size() - 1)] : Between(200, 600);
  // The height is an offset of -2 to 2 here, not a height.
  return Sized(Step::Kind::ResizeAroundRow, {width, Between(-2, 2)});
}

Step StepGenerator::FrameDrag() {
  // Down to the minimum, or a stretch either way through the threshold.
  if (OneIn(4)) {
    // The size is a distance, so negative numbers shrink the window.
    return Sized(Step::Kind::FrameDrag, {-Between(300, 600), -Between(300, 600)});
  }
  return Sized(Step::Kind::FrameDrag, {Between(-200, 250), Between(-150, 200)});
}

// This ends because StepSet holds both resize kinds whatever its switches say, and they make up 11
// of Any's 100 picks. Rejected steps have used up draws too, so one seed gives different steps
// under different sets.
Step StepGenerator::Next() {
  for (;;) {
    Step step = Any();
    if (m_steps.Holds(step)) {
      return step;
    }
  }
}

Step StepGenerator::Any() {
  // The bounds below add up: 23 to 45 is a drag, 23 picks in 100. Widening one kind narrows the
  // next unless the later bounds move along.
  const int pick = Between(0, 99);
  if (pick < 16) {
    return Click();
  }
  if (pick < 23) {
    return DoubleClick();
  }
  if (pick < 46) {
    return Drag();
  }
  if (pick < 50) {
    return Hover();
  }
  if (pick < 59) {
    return Scroll();
  }
  if (pick < 66) {
    return ResizeTo();
  }
  if (pick < 70) {
    return ResizeAroundRow();
  }
  if (pick < 80) {
    return FrameDrag();
  }
  if (pick < 84) {
    return ColourMenu();
  }
  if (pick < 88) {
    return ColourDrag();
  }
  if (pick < 92) {
    return Plain(Step::Kind::Maximise);
  }
  if (pick < 96) {
    return Plain(Step::Kind::Restore);
  }
  return Plain(Step::Kind::MinimiseAndBack);
}

// Goes on from where the engine stands, so taking 5 twice gives the same steps as taking 10 once.
// A count of zero or less gives none.
StepSequence StepGenerator::Take(int count) {
  StepSequence steps;
  for (int i = 0; i < count; ++i) {
    steps.push_back(Next());
  }
  return steps;
}

}  // namespace huepick::e2e
