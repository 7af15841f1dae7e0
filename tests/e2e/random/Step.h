// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Button.h"
#include "Geometry.h"

namespace huepick::e2e {

// Where on the desktop a pointer action happens, relative to what the user
// aims at: the place's rectangle as it is laid out at that moment, with the
// position in thousandths of its width and height (below 0 or from 1000 up
// lies just outside it). So a sequence means the same after steps before it
// are dropped.
enum class Place {
  HueImg,
  ColImg,
  // The labels and swatches along the top.
  Strip,
  // Anywhere in the visible client area.
  Client,
  // Off the window: the desktop around it, or its title bar when maximised.
  Outside,
  // The horizontal scroll bar; the bottom margin while none shows.
  ScrollBar,
  // The foreground and background swatches, frame included.
  FGColorPanel,
  BGColorPanel,
};

struct Spot {
  Place place = Place::Client;
  int x = 500;
  int y = 500;

  friend bool operator==(const Spot&, const Spot&) = default;
};

// What a gesture can ask of the window manager on the way, buttons held.
enum class WindowRequest { ResizeTo, Maximise, Restore };

struct PointerAction {
  // Rest: the hand keeps still for a moment, long enough for a tooltip.
  enum class Kind { MoveTo, Press, Release, Request, Rest };
  Kind kind = Kind::MoveTo;
  Spot spot;                     // MoveTo
  Button button = Button::Left;  // Press, Release
  WindowRequest request = WindowRequest::ResizeTo;
  Size size;  // ResizeTo

  friend bool operator==(const PointerAction&, const PointerAction&) = default;
};

// One thing a person does to the window. A gesture ends with every button up.
struct Step {
  enum class Kind {
    Gesture,
    // The window manager asked for a client size (as a keyboard or script resize would).
    ResizeTo,
    // A client area `size.width` wide whose hue bar has LastHueY + `size.height`
    // rows: the edge where a resize selects the row again or leaves the square.
    ResizeAroundRow,
    // The frame's bottom-right corner dragged by `size` (a distance, may be negative).
    FrameDrag,
    Maximise,
    Restore,
    // Minimised, then brought back.
    MinimiseAndBack,
    // A right press on the swatch at `from` opens its menu, which `choice` closes.
    ColourMenu,
    // The swatch's colour dragged from `from` and let go at `to`.
    ColourDrag,
  };
  // How a swatch's menu is closed: the Escape key, or one of its entries.
  enum class MenuChoice { Escape, CopyHex, CopyRgb };

  Kind kind = Kind::Gesture;
  std::vector<PointerAction> actions;  // Gesture
  Size size;                           // ResizeTo, FrameDrag
  Spot from;                           // ColourMenu, ColourDrag
  Spot to;                             // ColourDrag
  MenuChoice choice = MenuChoice::Escape;

  friend bool operator==(const Step&, const Step&) = default;
};

using StepSequence = std::vector<Step>;

// One step per line, e.g. "gesture move:col:250:999 press:left release:left",
// "gesture move:hue:10:500 press:left wm:resize:296:400 move:out:3:500 release:left",
// "gesture move:fg:500:500 rest",
// "resize 296 327", "resize-row 296 1",
// "frame -120 -40", "maximise", "restore", "minimise",
// "colour-menu fg:500:500 hex" (or rgb, escape), "colour-drag bg:200:800 col:500:40".
std::string ToText(const Step& step);
std::string ToText(const StepSequence& steps);
// Throws std::runtime_error naming the line that does not read as a step.
StepSequence StepsFromText(const std::string& text);

}  // namespace huepick::e2e
