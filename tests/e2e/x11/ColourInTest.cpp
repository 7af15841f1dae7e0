// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <X11/keysym.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "ClipboardWriter.h"
#include "HelperProgram.h"
#include "X11PickerTest.h"

namespace huepick::e2e {
namespace {

// Colours come in from other programs: the clipboard and the selection held
// by xclip, a drag from a program of the suite's; and X and D.
class ColourInTest : public X11StartedPickerTest {
 protected:
  std::unique_ptr<ClipboardWriter> Hold(const std::string& selection, const std::string& text) {
    return std::make_unique<ClipboardWriter>(DisplayString(Session().X().Get()),
                                             Session().ArtifactDir(), selection, text);
  }

  // Presses the keys in order and releases them the other way round.
  void Chord(std::initializer_list<KeySym> keys) {
    for (const KeySym key : keys) {
      Keys().Press(key);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
      Keys().Release(*key);
    }
  }

  ::testing::AssertionResult ShowsSwatches(TColor foreground, TColor background) {
    return Shows(
        {ExpectedPicture::Filled("foreground swatch", FaceOf(Swatch::Foreground), foreground),
         ExpectedPicture::Filled("background swatch", FaceOf(Swatch::Background), background)});
  }
};

struct PasteCase {
  const char* name;
  Swatch swatch;
  const char* text;
  TColor colour;
};

class PasteKeysTest : public ColourInTest, public ::testing::WithParamInterface<PasteCase> {};

// Ctrl+V into the foreground swatch, Ctrl+Shift+V into the background, from
// the clipboard another program holds; with no control focused.
TEST_P(PasteKeysTest, TakeTheClipboardsColour) {
  const auto held = Hold("clipboard", GetParam().text);
  const bool background = GetParam().swatch == Swatch::Background;
  if (background) {
    Chord({XK_Control_L, XK_Shift_L, XK_v});
  } else {
    Chord({XK_Control_L, XK_v});
  }
  EXPECT_TRUE(ShowsSwatches(background ? clWhite : GetParam().colour,
                            background ? GetParam().colour : clBlack));
}

INSTANTIATE_TEST_SUITE_P(Texts, PasteKeysTest,
                         ::testing::Values(PasteCase{"HexIntoForeground", Swatch::Foreground,
                                                     "#3a7bc8", MakeColour(0x3A, 0x7B, 0xC8)},
                                           PasteCase{"OklchIntoBackground", Swatch::Background,
                                                     " oklch(70% 0.4 30)\n",
                                                     MakeColour(0xFF, 0x58, 0x43)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourInTest, MiddleClickTakesTheSelection) {
  const auto held = Hold("primary", "RebeccaPurple");
  Mouse().Click(FaceCentre(Swatch::Background), Button::Middle);
  EXPECT_TRUE(ShowsSwatches(clWhite, MakeColour(0x66, 0x33, 0x99)));
}

// A refused paste leaves the swatch as it was: once a press on the square
// has set the background, the paste before it has been handled.
TEST_F(ColourInTest, RefusedPasteKeepsTheSwatch) {
  const auto held = Hold("clipboard", "reddish");
  Chord({XK_Control_L, XK_v});
  ASSERT_NO_FATAL_FAILURE(SettleInput(Button::Right));
  EXPECT_TRUE(Shows({Foreground(clWhite)}));
}

TEST_F(ColourInTest, XSwapsAndDResets) {
  const TColor colour = MakeColour(0x3A, 0x7B, 0xC8);
  {
    const auto held = Hold("clipboard", "#3a7bc8");
    Chord({XK_Control_L, XK_Shift_L, XK_v});
    ASSERT_TRUE(ShowsSwatches(clWhite, colour));
  }
  Chord({XK_x});
  EXPECT_TRUE(ShowsSwatches(colour, clWhite));
  Chord({XK_d});
  EXPECT_TRUE(ShowsSwatches(clWhite, clBlack));
}

struct DropCase {
  const char* name;
  Swatch swatch;
  bool asColour;
  const char* value;
  // Nothing for a drop the swatch refuses.
  std::optional<TColor> colour;
};

class DropTest : public ColourInTest, public ::testing::WithParamInterface<DropCase> {};

// A real drag from another program, over Xdnd: while it is over the swatch
// the swatch shows the colour it would take, and the drop leaves it there.
TEST_P(DropTest, SwatchTakesWhatIsDragged) {
  const DropCase& drop = GetParam();
  const Rect outer = Window().OuterArea();
  HelperProgram source(Session().X(), Session().ArtifactDir(),
                       {HUEPICK_E2E_DRAG_SOURCE, std::to_string(outer.left),
                        std::to_string(outer.top + outer.height + 40),
                        drop.asColour ? "colour" : "text", drop.value},
                       "huepick drag source", "drag-source.log");
  const Rect area = source.ClientArea();
  const Point start{area.left + area.width / 2, area.top + area.height / 2};
  Mouse().MoveTo(start);
  Mouse().Press(Button::Left);
  for (int step = 1; step <= 8; ++step) {
    Mouse().MoveTo({start.x, start.y - 4 * step});
  }
  const Point over = FaceCentre(drop.swatch);
  Mouse().GlideTo(over);
  const Rect face = FaceOf(drop.swatch);
  const Rect inner{face.left + 3, face.top + 3, face.width - 6, face.height - 6};
  if (drop.colour) {
    // The source sends the next position once the picker has answered the
    // last: nudge until the swatch shows the colour it would take.
    int nudges = 0;
    ASSERT_TRUE(Deadline(kDefaultWait).Await([&] {
      Mouse().MoveTo({over.x + (++nudges % 2), over.y});
      return Shows({ExpectedPicture::Filled("swatch under the drag", inner, *drop.colour)},
                   std::chrono::milliseconds{200});
    })) << "the drag did not reach the swatch; see "
        << source.LogPath();
  }
  Mouse().Release(Button::Left);
  const std::string ended = drop.colour ? "copied" : "ignored";
  EXPECT_TRUE(Deadline(kDefaultWait).Await([&] {
    const auto lines = source.Lines();
    return !lines.empty() && lines.back() == ended;
  })) << "the drag did not end as "
      << ended << "; see " << source.LogPath();
  const TColor taken = drop.colour.value_or(drop.swatch == Swatch::Foreground ? clWhite : clBlack);
  EXPECT_TRUE(drop.swatch == Swatch::Foreground ? ShowsSwatches(taken, clBlack)
                                                : ShowsSwatches(clWhite, taken));
}

INSTANTIATE_TEST_SUITE_P(Drags, DropTest,
                         ::testing::Values(DropCase{"ColourOntoForeground", Swatch::Foreground,
                                                    true, "#3a7bc8", MakeColour(0x3A, 0x7B, 0xC8)},
                                           DropCase{"TextOntoBackground", Swatch::Background, false,
                                                    "hsl(210 55% 51%)",
                                                    MakeColour(0x3D, 0x82, 0xC7)},
                                           DropCase{"OtherTextRefused", Swatch::Foreground, false,
                                                    "not a colour", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace huepick::e2e
