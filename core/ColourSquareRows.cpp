// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "core/ColourSquareRows.h"

#include <algorithm>

#include "core/ColourSquareKernel.h"
#include "core/ColourSquareKernelTesting.h"
#include "core/DropColumn.h"
#include "core/LastLevelCache.h"
#include "core/Rounded64Product.h"

namespace huepick {

namespace {

testing::RowStores g_rowStores = testing::RowStores::kChosen;

bool Streams(std::int64_t pixels) {
  switch (g_rowStores) {
    case testing::RowStores::kPlain:
      return false;
    case testing::RowStores::kStreamed:
      return true;
    case testing::RowStores::kChosen:
      break;
  }
  return ColourSquareRows::StreamsPicture(pixels * std::int64_t{sizeof(std::uint32_t)},
                                          LastLevelCacheBytes());
}

}  // namespace

namespace testing {

RowStoreSelection::RowStoreSelection(RowStores stores) { g_rowStores = stores; }

RowStoreSelection::~RowStoreSelection() { g_rowStores = RowStores::kChosen; }

}  // namespace testing

bool ColourSquareRows::StreamsPicture(std::int64_t pictureBytes, std::int64_t cacheBytes) {
  // The picture and the copy of it on its way to the screen both pass
  // through the cache; where they fit in it together, plain stores leave the
  // copy reading from the cache. Without a figure for the cache, pictures of
  // 8 MiB or more are streamed, which suits the caches of 16 MiB common today.
  constexpr std::int64_t kUnknownCacheBytes = std::int64_t{16} << 20U;
  return 2 * pictureBytes > (cacheBytes > 0 ? cacheBytes : kUnknownCacheBytes);
}

ColourSquareRows::ColourSquareRows(TColor hue, int width, int height)
    : m_width(std::max(width, 0)),
      m_height(height),
      m_stream(Streams(std::int64_t{width} * height)) {
  const int hues[3] = {RedOf(hue), GreenOf(hue), BlueOf(hue)};
  for (std::size_t k = 0; k < 3; ++k) {
    const auto same = std::find_if(m_channels.begin(), m_channels.end(),
                                   [&](const Channel& channel) { return channel.hue == hues[k]; });
    m_channelOf[k] = static_cast<std::size_t>(same - m_channels.begin());
    if (same != m_channels.end()) {
      continue;
    }
    Channel& channel = m_channels.emplace_back();
    channel.hue = hues[k];
    channel.blends.resize(static_cast<std::size_t>(m_width));
    for (int c = 0; c < m_width; ++c) {
      const double s = static_cast<float>(c) / static_cast<float>(m_width);
      channel.blends[static_cast<std::size_t>(c)] = hues[k] * s + (1.0 - s) * 255.0;
    }
  }
  // Whole padding blocks, from an aligned start, so every plane is aligned.
  m_planeStride =
      static_cast<std::size_t>((m_width + 2 * kPlanePadding - 1) / kPlanePadding) * kPlanePadding;
  m_planes.resize(m_channels.size() * m_planeStride + kPlanePadding);
}

ColourSquareRows::~ColourSquareRows() {
  if (m_stream) {
    FinishStreamedRows();
  }
}

std::uint8_t* ColourSquareRows::Plane(std::size_t channel) {
  const auto address = reinterpret_cast<std::uintptr_t>(m_planes.data());
  const auto misalignment = address % kPlanePadding;
  const std::size_t offset = misalignment == 0 ? 0 : kPlanePadding - misalignment;
  return m_planes.data() + offset + channel * m_planeStride;
}

ChannelLevels ColourSquareRows::LevelsOf(const Channel& channel, double darken, int top) const {
  ChannelLevels levels;
  levels.blends = channel.blends.data();
  levels.darken = darken;
  levels.top = top;
  levels.bottom = TruncRounded64Product(channel.blends.back(), darken);
  if (levels.bottom < levels.top) {
    // Level n is left where s = c / width passes (255 - n / (1 - v)) / (255 - X).
    const double columnsPerBlend = static_cast<double>(m_width) / (255 - channel.hue);
    const double columnsPerLevel = columnsPerBlend / darken;
    const double topColumn = 255.0 * columnsPerBlend - top * columnsPerLevel;
    // The truncation is far inside the estimate's error.
    levels.estimate = static_cast<std::int64_t>(topColumn * kFixedPointOne);
    levels.step = static_cast<std::int64_t>(columnsPerLevel * kFixedPointOne);
  }
  return levels;
}

void ColourSquareRows::PaintRow(int row, std::uint32_t* words) {
  if (m_width == 0) {
    return;
  }
  const double v = static_cast<float>(row) / static_cast<float>(m_height);
  const double darken = 1.0 - v;
  // Column 0 has s = 0, so every channel starts from the same grey.
  const int top = TruncRounded64Product(255.0, darken);
  for (std::size_t k = 0; k < m_channels.size(); ++k) {
    // A hue channel of 255 blends to 255 in every column, so never drops: its
    // plane keeps the zeros it was made with.
    if (m_channels[k].hue != 255) {
      FillColourSquarePlane(LevelsOf(m_channels[k], darken, top), Plane(k), m_width);
    }
  }
  InterleaveColourSquareRow(ScanLinePixel(top, top, top), Plane(m_channelOf[0]),
                            Plane(m_channelOf[1]), Plane(m_channelOf[2]), words, m_width, m_stream);
}

}  // namespace huepick
