// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WindowModel.h"

#include <algorithm>
#include <sstream>

#include "ExactModel.h"

namespace huepick::e2e {
namespace {

using huepick::testing::ModelHueRow;

// The stored bounds, in the client area at start-up.
constexpr Rect kHueImg{280, 48, 41, 256};
constexpr Rect kColImg{16, 48, 256, 256};
constexpr Rect kLabel2{200, 16, 97, 14};
constexpr Rect kFGColorPanel{96, 16, 25, 17};
constexpr Rect kBGColorPanel{128, 16, 25, 17};
// The left-anchored controls, from the top of the labels to the swatches' bottom.
constexpr Rect kStrip{0, 16, WindowModel::kScrollWidth, 17};

// A swatch's face, inside its one-pixel frame.
Rect Face(Rect panel, int scroll) {
  return {panel.left + 1 - scroll, panel.top + 1, panel.width - 2, panel.height - 2};
}

std::string Colour(std::optional<TColor> colour) {
  if (!colour) {
    return "unknown";
  }
  if (*colour == clInvalidColour) {
    return "invalid (no picture there)";
  }
  std::ostringstream out;
  out << "(" << RedOf(*colour) << ", " << GreenOf(*colour) << ", " << BlueOf(*colour) << ")";
  return out.str();
}

}  // namespace

WindowModel::WindowModel(const ClientImage& startUp)
    : m_startUp(startUp.size),
      m_windowColour(startUp.At({4, 4})),
      m_strip{{kStrip.width, kStrip.height}, {}},
      m_client(startUp.size) {
  for (int y = 0; y < kStrip.height; ++y) {
    for (int x = 0; x < kStrip.width; ++x) {
      const Point p{x, kStrip.top + y};
      m_strip.pixels.push_back(startUp.Contains(p) ? startUp.At(p) : m_windowColour);
    }
  }
  // Start-up selected the bar's top row, and the first resize did so again.
  FormResize(ScrollBarShown());
}

int WindowModel::AnchoredHueImgLeft(int clientWidth) const {
  return clientWidth - (m_startUp.width - kHueImg.left);
}

int WindowModel::AnchoredPictureHeight(int clientHeight) const {
  return clientHeight - (m_startUp.height - kHueImg.height);
}

int WindowModel::PictureHeightWith(bool scrollBarShown) const {
  return AnchoredPictureHeight(m_client.height) -
         (scrollBarShown ? m_scrollBarHeight.value_or(0) : 0);
}

int WindowModel::PictureHeight() const { return PictureHeightWith(ScrollBarShown()); }

Rect WindowModel::HueImg() const {
  return {AnchoredHueImgLeft(m_client.width), kHueImg.top, kHueImg.width, PictureHeight()};
}

Rect WindowModel::ColImg() const {
  return {kColImg.left - m_scroll, kColImg.top, m_client.width - (m_startUp.width - kColImg.width),
          PictureHeight()};
}

Rect WindowModel::Strip() const {
  return {kStrip.left - m_scroll, kStrip.top, kStrip.width, kStrip.height};
}

Rect WindowModel::Visible() const {
  return {0, 0, m_client.width,
          m_client.height - (ScrollBarShown() ? m_scrollBarHeight.value_or(0) : 0)};
}

Rect WindowModel::ScrollBarArea() const {
  const Rect visible = Visible();
  return {0, visible.height, m_client.width, m_client.height - visible.height};
}

Rect WindowModel::FGColorPanel() const {
  return {kFGColorPanel.left - m_scroll, kFGColorPanel.top, kFGColorPanel.width,
          kFGColorPanel.height};
}

Rect WindowModel::BGColorPanel() const {
  return {kBGColorPanel.left - m_scroll, kBGColorPanel.top, kBGColorPanel.width,
          kBGColorPanel.height};
}

Rect WindowModel::FGColorPanelFace() const { return Face(kFGColorPanel, m_scroll); }

Rect WindowModel::BGColorPanelFace() const { return Face(kBGColorPanel, m_scroll); }

WindowModel::Target WindowModel::Under(Point at, bool inWindow) const {
  if (!inWindow) {
    return Target::None;
  }
  if (!Visible().Contains(at)) {
    return ScrollBarShown() ? Target::ScrollBar : Target::None;
  }
  if (HueImg().Contains(at)) {
    return Target::HueImg;
  }
  if (ColImg().Contains(at)) {
    return Target::ColImg;
  }
  return Target::None;
}

void WindowModel::PointerAt(Point at, bool inWindow) {
  m_pointerOnSwatch = inWindow && Visible().Contains(at) &&
                      (FGColorPanel().Contains(at) || BGColorPanel().Contains(at));
}

void WindowModel::Pressed(Button button, Point at, bool inWindow) {
  PointerAt(at, inWindow);
  if (m_held.empty()) {
    m_heldElsewhere = !inWindow;
    if (button == Button::Middle && inWindow && m_selection) {
      if (FGColorPanel().Contains(at)) {
        m_foreground = m_selection;
      } else if (BGColorPanel().Contains(at)) {
        m_background = m_selection;
      }
    }
  }
  m_held.insert(button);
  if (m_heldElsewhere) {
    return;
  }
  const Target under = Under(at, inWindow);
  Deliver(m_capture.value_or(under), at, m_held, true, button);
  if (button == Button::Left) {
    m_capture = under;
  }
}

void WindowModel::Moved(Point at, bool inWindow) {
  PointerAt(at, inWindow);
  if (m_heldElsewhere) {
    return;
  }
  Deliver(m_capture.value_or(Under(at, inWindow)), at, m_held, false, Button::Left);
}

void WindowModel::Released(Button button) {
  m_held.erase(button);
  if (button == Button::Left) {
    m_capture.reset();
  }
  if (m_held.empty()) {
    m_heldElsewhere = false;
  }
}

void WindowModel::Deliver(Target target, Point at, const std::set<Button>& shift, bool isPress,
                          Button button) {
  if (target == Target::HueImg) {
    const Rect bar = HueImg();
    if (!isPress || button == Button::Left) {
      SelectHue({at.x - bar.left, at.y - bar.top}, shift);
    }
  } else if (target == Target::ColImg) {
    const Rect square = ColImg();
    const Point inSquare{at.x - square.left, at.y - square.top};
    if (!isPress) {
      PickColour(inSquare, shift);
    } else if (button != Button::Middle) {
      // The button just pressed alone decides which swatch a press sets.
      PickColour(inSquare, {button});
    }
  }
}

void WindowModel::SelectHue(Point inBar, const std::set<Button>& shift) {
  const Rect bar = HueImg();
  if (!shift.contains(Button::Left) || inBar.x < 0 || inBar.y < 0 || inBar.x >= bar.width ||
      inBar.y >= bar.height) {
    return;
  }
  m_square.Painted(ColImg().Extent(), ModelHueRow(inBar.y, bar.height));
  m_lastHueY = inBar.y;
}

void WindowModel::PickColour(Point inSquare, const std::set<Button>& shift) {
  const Rect square = ColImg();
  if (inSquare.x < 0 || inSquare.y < 0 || inSquare.x >= square.width ||
      inSquare.y >= square.height) {
    return;
  }
  const bool left = shift.contains(Button::Left);
  if (!left && !shift.contains(Button::Right)) {
    return;
  }
  const SquarePicture::Pixel pixel = m_square.At(inSquare.x, inSquare.y);
  std::optional<TColor> colour;
  if (pixel.kind == SquarePicture::Pixel::Kind::Painted) {
    colour = pixel.colour;
  } else if (pixel.kind == SquarePicture::Pixel::Kind::Beyond) {
    colour = clInvalidColour;
  }
  (left ? m_foreground : m_background) = colour;
}

void WindowModel::FormResize(bool scrollBarShown) {
  // The bar is painted again at its new height, then its row LastHueY is
  // selected again if the bar still has it.
  const int height = PictureHeightWith(scrollBarShown);
  if (m_lastHueY < height) {
    m_square.Painted({m_client.width - (m_startUp.width - kColImg.width), height},
                     ModelHueRow(m_lastHueY, height));
  }
}

void WindowModel::Resized(Size client) {
  const bool shownBefore = ScrollBarShown();
  m_client = client;
  // Laid out first as the scroll bar was; showing or hiding it changes the
  // client height, which lays out again.
  FormResize(shownBefore);
  const bool shown = ScrollBarShown();
  if (shown != shownBefore) {
    FormResize(shown);
  }
  m_scroll = shown && shownBefore ? std::min(m_scroll, MaxScroll()) : 0;
}

void WindowModel::ResizedThrough(Size client) {
  const int margin = 2;  // a hand overshoots by a pixel or so
  const int width = std::max(m_client.width, client.width) + margin;
  const int height = std::max(m_client.height, client.height) + margin;
  m_square.MaybePainted(
      {width - (m_startUp.width - kColImg.width), height - (m_startUp.height - kHueImg.height)});
  m_client = client;
  FormResize(ScrollBarShown());
  m_scroll = ScrollBarShown() ? std::min(m_scroll, MaxScroll()) : 0;
}

WindowModel::Expected WindowModel::Swatch(std::optional<TColor> colour, const char* where) const {
  if (!colour) {
    return {true, 0, where};
  }
  // Where the square's picture did not reach, the swatch shows what the user
  // saw there: the window's colour.
  return {false, *colour == clInvalidColour ? m_windowColour : *colour, where};
}

WindowModel::Expected WindowModel::At(Point p) const {
  if (!Visible().Contains(p)) {
    return {true, 0, "scroll bar"};
  }
  const Rect bar = HueImg();
  if (bar.Contains(p)) {
    return {false, ModelHueRow(p.y - bar.top, bar.height), "hue bar"};
  }
  const Rect square = ColImg();
  if (square.Contains(p)) {
    const SquarePicture::Pixel pixel = m_square.At(p.x - square.left, p.y - square.top);
    switch (pixel.kind) {
      case SquarePicture::Pixel::Kind::Painted:
        return {false, pixel.colour, "colour square"};
      case SquarePicture::Pixel::Kind::Beyond:
        return {false, m_windowColour, "colour square, where its picture does not reach"};
      case SquarePicture::Pixel::Kind::Unknown:
        return {true, 0, "colour square"};
    }
  }
  if (Strip().Contains(p)) {
    if (FGColorPanelFace().Contains(p)) {
      return Swatch(m_foreground, "foreground swatch");
    }
    if (BGColorPanelFace().Contains(p)) {
      return Swatch(m_background, "background swatch");
    }
    const Point unscrolled{p.x + m_scroll, p.y};
    if (kLabel2.Contains(unscrolled)) {
      return {true, 0, "render time"};
    }
    return {false, m_strip.At({unscrolled.x, unscrolled.y - kStrip.top}), "labels and swatches"};
  }
  return {false, m_windowColour, "window background"};
}

std::string WindowModel::Describe() const {
  std::ostringstream out;
  out << "client " << m_client << ", scroll bar "
      << (ScrollBarShown() ? "shown, " + std::to_string(m_scrollBarHeight.value_or(-1)) +
                                 " high, scrolled by " + std::to_string(m_scroll)
                           : std::string("hidden"))
      << "\n  hue bar " << HueImg() << ", colour square " << ColImg() << ", LastHueY " << m_lastHueY
      << "\n  foreground " << Colour(m_foreground) << ", background " << Colour(m_background);
  return out.str();
}

}  // namespace huepick::e2e
