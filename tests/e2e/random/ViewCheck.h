// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "PickerDisplay.h"
#include "WindowModel.h"

namespace huepick::e2e {

// Compares what the client area shows with what the model says it must.
// A sampled check covers both swatch faces, a column of the hue bar, the
// square's edges and middle row, a row through the labels and random pixels
// everywhere; a whole check every pixel.
class ViewCheck {
 public:
  enum class Extent { Sampled, Whole };

  // Empty if the image agrees; otherwise what differs and where. `overlays`
  // are the windows shown above the client area (client coordinates): what
  // they cover is not compared while the model allows one, and any of them
  // differs from the model otherwise. Nor is what `unseen` covers, where the
  // pointer's image may be drawn into the capture.
  static std::optional<std::string> Compare(const WindowModel& model, const ClientImage& shown,
                                            const std::vector<Rect>& overlays,
                                            std::optional<Rect> unseen, Extent extent,
                                            std::uint64_t sampleSeed);
  // Only the rows that tell the scroll position: the labels' and swatches'
  // middle row and the square's top row.
  static bool AgreesOnScrolledRows(const WindowModel& model, const ClientImage& shown,
                                   std::optional<Rect> unseen);
  // What the model expects, with grey where anything may show, for reports.
  static ClientImage Render(const WindowModel& model);
};

}  // namespace huepick::e2e
