// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "ViewCheck.h"

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

namespace huepick::e2e {
namespace {

struct Tally {
  std::vector<Rect> covered;
  std::size_t checked = 0;
  std::size_t differing = 0;
  Point first;
  WindowModel::Expected expected;
  TColor shown = 0;

  void Check(const WindowModel& model, const ClientImage& image, Point p) {
    if (!image.Contains(p) ||
        std::any_of(covered.begin(), covered.end(), [p](Rect r) { return r.Contains(p); })) {
      return;
    }
    const WindowModel::Expected expectation = model.At(p);
    ++checked;
    if (expectation.any || expectation.colour == image.At(p)) {
      return;
    }
    if (differing++ == 0) {
      first = p;
      expected = expectation;
      shown = image.At(p);
    }
  }
};

std::string Rgb(TColor colour) {
  std::ostringstream out;
  out << "(" << RedOf(colour) << ", " << GreenOf(colour) << ", " << BlueOf(colour) << ")";
  return out.str();
}

void CheckRect(Tally& tally, const WindowModel& model, const ClientImage& image, Rect r) {
  for (int y = r.top; y < r.top + r.height; ++y) {
    for (int x = r.left; x < r.left + r.width; ++x) {
      tally.Check(model, image, {x, y});
    }
  }
}

void CheckSamples(Tally& tally, const WindowModel& model, const ClientImage& image,
                  std::uint64_t seed) {
  const Rect bar = model.HueImg();
  const Rect square = model.ColImg();
  const Size client = model.Client();
  CheckRect(tally, model, image, model.FGColorPanelFace());
  CheckRect(tally, model, image, model.BGColorPanelFace());
  CheckRect(tally, model, image, {bar.left + bar.width / 2, 0, 1, client.height});
  CheckRect(tally, model, image, {bar.left - 1, bar.top + bar.height / 3, bar.width + 2, 1});
  for (const int row : {0, square.height / 2, square.height - 1}) {
    CheckRect(tally, model, image, {0, square.top + row, client.width, 1});
  }
  for (const int column : {0, square.width - 1}) {
    CheckRect(tally, model, image, {square.left + column, 0, 1, client.height});
  }
  CheckRect(tally, model, image, {0, model.Strip().top + 8, client.width, 1});
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<int> x(0, client.width - 1);
  std::uniform_int_distribution<int> y(0, client.height - 1);
  for (int sample = 0; sample < 500; ++sample) {
    tally.Check(model, image, {x(random), y(random)});
  }
}

}  // namespace

std::optional<std::string> ViewCheck::Compare(const WindowModel& model, const ClientImage& shown,
                                              const std::vector<Rect>& overlays,
                                              std::optional<Rect> unseen, Extent extent,
                                              std::uint64_t sampleSeed) {
  if (shown.size != model.Client()) {
    std::ostringstream out;
    out << "the client area is " << shown.size << ", not " << model.Client();
    return out.str();
  }
  if (!overlays.empty() && !model.OverlayMayShow()) {
    std::ostringstream out;
    out << "a window " << overlays.front() << " (client coordinates) covers the client area";
    return out.str();
  }
  Tally tally;
  tally.covered = overlays;
  if (unseen) {
    tally.covered.push_back(*unseen);
  }
  if (extent == Extent::Whole) {
    CheckRect(tally, model, shown, {0, 0, shown.size.width, shown.size.height});
  } else {
    CheckSamples(tally, model, shown, sampleSeed);
  }
  if (tally.differing == 0) {
    return std::nullopt;
  }
  std::ostringstream out;
  out << tally.differing << " of " << tally.checked
      << " pixels checked differ; the first at client " << tally.first << ", "
      << tally.expected.where << ": expected " << Rgb(tally.expected.colour) << ", shown "
      << Rgb(tally.shown);
  return out.str();
}

bool ViewCheck::AgreesOnScrolledRows(const WindowModel& model, const ClientImage& shown,
                                     std::optional<Rect> unseen) {
  if (shown.size != model.Client()) {
    return false;
  }
  Tally tally;
  if (unseen) {
    tally.covered.push_back(*unseen);
  }
  const Size client = model.Client();
  CheckRect(tally, model, shown, {0, model.Strip().top + 8, client.width, 1});
  CheckRect(tally, model, shown, {0, model.ColImg().top, client.width, 1});
  return tally.differing == 0;
}

ClientImage ViewCheck::Render(const WindowModel& model) {
  const Size client = model.Client();
  ClientImage image{client, {}};
  image.pixels.reserve(static_cast<std::size_t>(client.width) * client.height);
  for (int y = 0; y < client.height; ++y) {
    for (int x = 0; x < client.width; ++x) {
      const WindowModel::Expected expected = model.At({x, y});
      image.pixels.push_back(expected.any ? MakeColour(128, 128, 128) : expected.colour);
    }
  }
  return image;
}

}  // namespace huepick::e2e
