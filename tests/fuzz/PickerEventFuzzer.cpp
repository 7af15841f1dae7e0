// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Drives the picker with any sequence of the events a window can deliver and
// checks every step against PickerModel. Any difference aborts, so libFuzzer
// and the corpus replay both report it.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <utility>

#include "EventReader.h"
#include "FakePlatform.h"
#include "PickerModel.h"
#include "ScopedLastHueY.h"
#include "core/Unit1.h"

namespace huepick::testing {
namespace {

// Picture limits, chosen per input. The first keeps every run fast and still
// lets a 32767-pixel side through at two rows; the others make growing fail
// early, as a platform short of memory does.
constexpr std::array<std::size_t, 8> kMaxPixels = {std::size_t{1} << 16U, 0, 1, 6, 64, 1000, 4096,
                                                   std::size_t{1} << 14U};
constexpr int kMaxEvents = 256;
// About a hundred renders of the stored 256 x 256 square; an input that has
// painted this much ends there.
constexpr std::int64_t kMaxWork = std::int64_t{1} << 23U;
// Pictures this small are compared pixel for pixel; larger ones at samples.
constexpr int kFullCheckPixels = 256;
constexpr int kSamples = 12;

enum class Event : std::uint8_t {
  Resize,
  ResizeOneSide,
  SizeNotification,
  HuePress,
  HueMove,
  ColPress,
  ColMove,
  DragOnBar,
};
constexpr int kEventKinds = 8;

[[noreturn]] void Fail(int step, const std::string& what) {
  std::fprintf(stderr, "event %d: %s\n", step, what.c_str());
  std::abort();
}

std::string Hex(std::uint32_t value) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "0x%08X", value);
  return text.data();
}

class PickerEventFuzzer {
 public:
  PickerEventFuzzer(const std::uint8_t* data, std::size_t size)
      : m_in(data, size),
        m_limits(m_in.Byte()),
        m_model(kMaxPixels[m_limits & 7U], kMaxPixels[(m_limits >> 3U) & 7U]) {
    m_platform.huePicture.SetMaxPixels(kMaxPixels[m_limits & 7U]);
    m_platform.colPicture.SetMaxPixels(kMaxPixels[(m_limits >> 3U) & 7U]);
  }

  void Run() {
    ReadSizes();
    Deliver([&] { return m_model.Open(); }, [&] { m_main.FormCreate(&m_main); });
    while (!m_in.AtEnd() && m_step < kMaxEvents && m_model.Work() < kMaxWork) {
      Step(static_cast<Event>(m_in.Byte() % kEventKinds));
    }
  }

 private:
  void Step(Event event) {
    switch (event) {
      case Event::Resize:
        ReadSizes();
        Deliver([&] { return m_model.Resize(); }, [&] { m_main.FormResize(&m_main); });
        break;
      case Event::ResizeOneSide: {
        const std::uint8_t side = m_in.Byte();
        const int value = m_in.Size();
        ControlSize hue = m_model.hueImg;
        ControlSize col = m_model.colImg;
        std::array<int*, 4> sides = {&hue.Width, &hue.Height, &col.Width, &col.Height};
        *sides[side & 3U] = value;
        SetSizes(hue.Width, hue.Height, col.Width, col.Height);
        Deliver([&] { return m_model.Resize(); }, [&] { m_main.FormResize(&m_main); });
        break;
      }
      case Event::SizeNotification:
        Deliver([&] { return m_model.Resize(); }, [&] { m_main.FormResize(&m_main); });
        break;
      case Event::HuePress: {
        const TMouseButton button = m_in.Button();
        const TShiftState shift = m_in.Shift();
        const int x = m_in.Coordinate(m_model.hueImg.Width);
        const int y = m_in.Coordinate(m_model.hueImg.Height);
        Deliver([&] { return m_model.PressOnBar(button, shift, x, y); },
                [&] { m_main.HueImgMouseDown(&m_main, button, shift, x, y); });
        break;
      }
      case Event::HueMove: {
        const TShiftState shift = m_in.Shift();
        const int x = m_in.Coordinate(m_model.hueImg.Width);
        const int y = m_in.Coordinate(m_model.hueImg.Height);
        Deliver([&] { return m_model.MoveOverBar(shift, x, y); },
                [&] { m_main.HueImgMouseMove(&m_main, shift, x, y); });
        break;
      }
      case Event::ColPress: {
        const TMouseButton button = m_in.Button();
        const TShiftState shift = m_in.Shift();
        const int x = m_in.Coordinate(m_model.colImg.Width);
        const int y = m_in.Coordinate(m_model.colImg.Height);
        Deliver(
            [&] {
              m_model.PressOnSquare(button, shift, x, y);
              return true;
            },
            [&] { m_main.ColImgMouseDown(&m_main, button, shift, x, y); });
        break;
      }
      case Event::ColMove: {
        const TShiftState shift = m_in.Shift();
        const int x = m_in.Coordinate(m_model.colImg.Width);
        const int y = m_in.Coordinate(m_model.colImg.Height);
        Deliver(
            [&] {
              m_model.MoveOverSquare(shift, x, y);
              return true;
            },
            [&] { m_main.ColImgMouseMove(&m_main, shift, x, y); });
        break;
      }
      case Event::DragOnBar: {
        // A left drag straight down the bar from a given row, a move per row.
        const int x = m_in.Coordinate(m_model.hueImg.Width);
        const int y = m_in.Coordinate(m_model.hueImg.Height);
        const int moves = m_in.Byte() % 16;
        for (int i = 0; i < moves && m_step < kMaxEvents && m_model.Work() < kMaxWork; ++i) {
          const int row = y > INT_MAX - i ? y : y + i;
          Deliver([&] { return m_model.MoveOverBar({ssLeft}, x, row); },
                  [&] { m_main.HueImgMouseMove(&m_main, {ssLeft}, x, row); });
        }
        break;
      }
    }
  }

  // One read per statement: argument order would be unspecified.
  void ReadSizes() {
    const int hueWidth = m_in.Size();
    const int hueHeight = m_in.Size();
    const int colWidth = m_in.Size();
    const int colHeight = m_in.Size();
    SetSizes(hueWidth, hueHeight, colWidth, colHeight);
  }

  void SetSizes(int hueWidth, int hueHeight, int colWidth, int colHeight) {
    m_model.hueImg = m_platform.hueImgSize = {hueWidth, hueHeight};
    m_model.colImg = m_platform.colImgSize = {colWidth, colHeight};
  }

  // Runs one event on the model and on the picker, catching what escapes the
  // picker as the window's error report would, then compares all it shows.
  template <typename ModelEvent, typename PickerEvent>
  void Deliver(ModelEvent&& modelEvent, PickerEvent&& pickerEvent) {
    ++m_step;
    // Readings around the counter's wrap, so the render time crosses it too.
    const std::uint32_t start = 0xFFFFFFF0U + static_cast<std::uint32_t>(m_step % 32);
    const std::uint32_t elapsed = static_cast<std::uint32_t>(m_step % 41);
    m_platform.ticks = {start, start + elapsed};
    m_model.nextCaption = std::to_string(elapsed);
    const bool modelSucceeds = modelEvent();

    const int oldHueWidth = m_platform.huePicture.Width();
    const int oldHueHeight = m_platform.huePicture.Height();
    const int oldColWidth = m_platform.colPicture.Width();
    const int oldColHeight = m_platform.colPicture.Height();
    bool failed = false;
    try {
      pickerEvent();
    } catch (const std::exception&) {
      failed = true;
    }
    if (failed == modelSucceeds) {
      Fail(m_step,
           modelSucceeds ? "the picker failed where it must not" : "the picker did not fail");
    }
    if (m_platform.huePicture.Width() < oldHueWidth ||
        m_platform.huePicture.Height() < oldHueHeight ||
        m_platform.colPicture.Width() < oldColWidth ||
        m_platform.colPicture.Height() < oldColHeight) {
      Fail(m_step, "a picture shrank");
    }
    Check();
  }

  void Check() {
    if (LastHueY != m_model.selectedRow) {
      Fail(m_step, "LastHueY is " + std::to_string(LastHueY) + ", not " +
                       std::to_string(m_model.selectedRow));
    }
    if (m_platform.fgColour != m_model.fg) {
      Fail(m_step, "foreground swatch " + Hex(m_platform.fgColour) + ", not " + Hex(m_model.fg));
    }
    if (m_platform.bgColour != m_model.bg) {
      Fail(m_step, "background swatch " + Hex(m_platform.bgColour) + ", not " + Hex(m_model.bg));
    }
    if (m_platform.label2Caption != m_model.caption) {
      Fail(m_step,
           "Label2 shows \"" + m_platform.label2Caption + "\", not \"" + m_model.caption + "\"");
    }
    if (m_platform.colImgRepaints != m_model.repaints) {
      Fail(m_step, "repaints of the square differ");
    }
    CheckPicture("bar", m_platform.huePicture, m_model.Bar());
    CheckPicture("square", m_platform.colPicture, m_model.Square());
  }

  void CheckPicture(const char* name, const PictureSurface& actual, const PictureModel& model) {
    const int width = model.Width();
    const int height = model.Height();
    if (actual.Width() != width || actual.Height() != height) {
      Fail(m_step, std::string(name) + " picture is " + std::to_string(actual.Width()) + " x " +
                       std::to_string(actual.Height()) + ", not " + std::to_string(width) + " x " +
                       std::to_string(height));
    }
    const auto checkPixel = [&](int x, int y) {
      const TColor got = actual.Pixel(x, y);
      const TColor want = model.Pixel(x, y);
      if (got != want) {
        Fail(m_step, std::string(name) + " pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") is " + Hex(got) + ", not " + Hex(want));
      }
    };
    if (static_cast<std::int64_t>(width) * height <= kFullCheckPixels) {
      // Includes a frame one pixel wide outside, where reads answer the
      // invalid colour.
      for (int y = -1; y <= height; ++y) {
        for (int x = -1; x <= width; ++x) {
          checkPixel(x, y);
        }
      }
      return;
    }
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1},
          std::pair{width - 1, height - 1}, std::pair{width, 0}, std::pair{0, height}}) {
      checkPixel(x, y);
    }
    for (int i = 0; i < kSamples; ++i) {
      const std::uint64_t r = NextRandom();
      checkPixel(static_cast<int>(r % static_cast<std::uint64_t>(width)),
                 static_cast<int>((r >> 32U) % static_cast<std::uint64_t>(height)));
    }
  }

  // SplitMix64: sample positions that differ from step to step yet repeat
  // exactly for the same input.
  std::uint64_t NextRandom() {
    m_random += 0x9E3779B97F4A7C15U;
    std::uint64_t z = m_random;
    z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27U)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31U);
  }

  EventReader m_in;
  std::uint8_t m_limits;
  PickerModel m_model;
  testing::ScopedLastHueY m_lastHueY;
  FakePlatform m_platform;
  TMain m_main{m_platform};
  int m_step = 0;
  std::uint64_t m_random = 0;
};

}  // namespace
}  // namespace huepick::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  huepick::testing::PickerEventFuzzer(data, size).Run();
  return 0;
}
