// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Geometry.h"
#include "PickerDisplay.h"
#include "SquarePicture.h"
#include "Step.h"
#include "core/TColor.h"

namespace huepick::e2e {

// The whole window as its user sees it, worked out from what the user did:
// where each control sits (the anchors' margins are those of the client size
// at start-up), whether the horizontal scroll bar shows and how far it is
// scrolled, which row of the hue bar the square was last painted for, what
// the square's picture holds, both swatches, and where the pointer is held.
// Client-area coordinates throughout.
class WindowModel {
 public:
  // The label right edge that a narrower client area scrolls to.
  static constexpr int kScrollWidth = 297;

  struct Expected {
    bool any = false;  // the platform's to draw (scroll bar, render time digits)
    TColor colour = 0;
    const char* where = "";
  };

  // `startUp` is the client area just after start-up, before any input: it
  // gives the start-up size, the window's colour and the look of the labels
  // and swatch frames, which are the platform's.
  explicit WindowModel(const ClientImage& startUp);

  [[nodiscard]] Size Client() const { return m_client; }
  [[nodiscard]] bool ScrollBarShown() const { return m_client.width < kScrollWidth; }
  // The platform's; unknown until it first shows.
  [[nodiscard]] std::optional<int> ScrollBarHeight() const { return m_scrollBarHeight; }
  void SetScrollBarHeight(int height) { m_scrollBarHeight = height; }
  [[nodiscard]] int Scroll() const { return m_scroll; }
  [[nodiscard]] int MaxScroll() const { return std::max(0, kScrollWidth - m_client.width); }
  // The platform's step sizes decide how far a scroll bar gesture goes.
  void SetScroll(int scroll) { m_scroll = scroll; }
  [[nodiscard]] int LastHueY() const { return m_lastHueY; }

  [[nodiscard]] int PictureHeight() const;
  // Where the anchors put the hue bar's left edge, and how high they make
  // both pictures before a scroll bar takes its share, for a client size.
  [[nodiscard]] int AnchoredHueImgLeft(int clientWidth) const;
  [[nodiscard]] int AnchoredPictureHeight(int clientHeight) const;
  [[nodiscard]] Rect HueImg() const;
  [[nodiscard]] Rect ColImg() const;
  [[nodiscard]] Rect Strip() const;
  [[nodiscard]] Rect ScrollBarArea() const;
  // The client area above the scroll bar.
  [[nodiscard]] Rect Visible() const;
  // The swatches, frame included, and their faces inside the frame.
  [[nodiscard]] Rect FGColorPanel() const;
  [[nodiscard]] Rect BGColorPanel() const;
  [[nodiscard]] Rect FGColorPanelFace() const;
  [[nodiscard]] Rect BGColorPanelFace() const;
  [[nodiscard]] TColor WindowColour() const { return m_windowColour; }
  [[nodiscard]] std::optional<TColor> Foreground() const { return m_foreground; }
  [[nodiscard]] std::optional<TColor> Background() const { return m_background; }

  // Pointer input; `at` in client coordinates, `inWindow` false where the
  // pointer is off the client area (the frame included).
  void Pressed(Button button, Point at, bool inWindow);
  void Moved(Point at, bool inWindow);
  void Released(Button button);
  [[nodiscard]] bool AnyButtonHeld() const { return !m_held.empty(); }

  // A swatch's menu copied its colour as shown, to the clipboard and the
  // selection; a middle press alone on a swatch later pastes the selection.
  void Copied(TColor shown) { m_selection = shown; }

  // A swatch's menu, open from a right press on it until it is closed.
  void MenuOpened() { m_menuOpen = true; }
  void MenuClosed() { m_menuOpen = false; }
  // Whether a window of the program's own may show above part of it: the
  // open menu, or the tooltip of the swatch the pointer rests on.
  [[nodiscard]] bool OverlayMayShow() const {
    return m_menuOpen || (m_pointerOnSwatch && m_held.empty());
  }

  // The client area became `client`, with the steps of one size change; the
  // scroll bar's height must be known if it shows.
  void Resized(Size client);
  // The client area went from its size to `client` through sizes in between
  // that the program may each have been told of (a frame drag).
  void ResizedThrough(Size client);

  [[nodiscard]] Expected At(Point p) const;
  [[nodiscard]] std::string Describe() const;

 private:
  enum class Target { None, HueImg, ColImg, ScrollBar };

  [[nodiscard]] Target Under(Point at, bool inWindow) const;
  void PointerAt(Point at, bool inWindow);
  void Deliver(Target target, Point at, const std::set<Button>& shift, bool isPress, Button button);
  void SelectHue(Point inBar, const std::set<Button>& shift);
  void PickColour(Point inSquare, const std::set<Button>& shift);
  [[nodiscard]] int PictureHeightWith(bool scrollBarShown) const;
  void FormResize(bool scrollBarShown);
  [[nodiscard]] Expected Swatch(std::optional<TColor> colour, const char* where) const;

  Size m_startUp;
  TColor m_windowColour;
  ClientImage m_strip;  // the labels and swatch frames at start-up, unscrolled
  Size m_client;
  std::optional<int> m_scrollBarHeight;
  int m_scroll = 0;
  int m_lastHueY = 0;
  SquarePicture m_square;
  std::optional<TColor> m_foreground = clWhite;
  std::optional<TColor> m_background = clBlack;

  std::set<Button> m_held;
  // While the left button is held, everything goes to the control it pressed.
  std::optional<Target> m_capture;
  // Buttons pressed off the window hold the pointer for whatever is there.
  bool m_heldElsewhere = false;
  bool m_pointerOnSwatch = false;
  bool m_menuOpen = false;
  // What the selection holds, once the program has put a colour there.
  std::optional<TColor> m_selection;
};

}  // namespace huepick::e2e
