#include "ColourSquareRows.h"

#include <immintrin.h>

#include <algorithm>

#include "Rounded64Product.h"

namespace huepick {

ColourSquareRows::ColourSquareRows(TColor hue, int width, int height)
    : m_width(std::max(width, 0)),
      m_height(height),
      m_stream(std::int64_t{width} * height >= kStreamingPixels),
      m_kernel(ActiveColourSquareKernelSteps()) {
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
  // Fencing each row instead would stall every row until its stores drained.
  if (m_stream) {
    _mm_sfence();
  }
}

std::uint8_t* ColourSquareRows::Plane(std::size_t channel) {
  const auto address = reinterpret_cast<std::uintptr_t>(m_planes.data());
  const auto misalignment = address % kPlanePadding;
  const std::size_t offset = misalignment == 0 ? 0 : kPlanePadding - misalignment;
  return m_planes.data() + offset + channel * m_planeStride;
}

void ColourSquareRows::PaintRow(int row, std::uint32_t* words) {
  if (m_width == 0) {
    return;
  }
  const double v = static_cast<float>(row) / static_cast<float>(m_height);
  ChannelLevels levels;
  levels.darken = 1.0 - v;
  // Column 0 has s = 0, so every channel starts from the same grey.
  levels.top = TruncRounded64Product(255.0, levels.darken);
  for (std::size_t k = 0; k < m_channels.size(); ++k) {
    const Channel& channel = m_channels[k];
    levels.blends = channel.blends.data();
    levels.bottom = TruncRounded64Product(channel.blends.back(), levels.darken);
    if (channel.hue == 255) {
      // Blends to 255 in every column, so never drops: its plane keeps the
      // zeros it was made with.
      continue;
    }
    if (levels.bottom < levels.top) {
      // Level n is left where s = c / width passes (255 - n / (1 - v)) / (255 - X).
      const double columnsPerBlend = static_cast<double>(m_width) / (255 - channel.hue);
      const double columnsPerLevel = columnsPerBlend / levels.darken;
      const double topColumn = 255.0 * columnsPerBlend - levels.top * columnsPerLevel;
      // Into 32.32 fixed point; the truncation is far inside the estimate's error.
      levels.estimate = static_cast<std::int64_t>(topColumn * 0x1p32);
      levels.step = static_cast<std::int64_t>(columnsPerLevel * 0x1p32);
    }
    m_kernel.fillPlane(levels, Plane(k), m_width);
  }
  m_kernel.interleave(ScanLinePixel(levels.top, levels.top, levels.top), Plane(m_channelOf[0]),
                      Plane(m_channelOf[1]), Plane(m_channelOf[2]), words, m_width, m_stream);
}

}  // namespace huepick
