#pragma once

#include <cstdint>
#include <vector>

namespace huepick {

// How the colour square's rows are stored. Every kernel writes the same words;
// they differ in the instructions they need, so the fastest one the CPU has is
// chosen at start-up, and tests can run each one the CPU supports.
enum class ColourSquareKernel : std::uint8_t { Sse2, Avx2 };

[[nodiscard]] const char* NameOf(ColourSquareKernel kernel);

// Best first.
[[nodiscard]] std::vector<ColourSquareKernel> SupportedColourSquareKernels();

[[nodiscard]] ColourSquareKernel ActiveColourSquareKernel();

// Throws std::invalid_argument for a kernel this CPU cannot run.
void SelectColourSquareKernel(ColourSquareKernel kernel);

// One channel of one row. Along a row a channel only steps down: from `top`
// at column 0 to `bottom` at the last column, one level at a time, each at its
// drop column, the first column below that level.
struct ChannelLevels {
  // X * s + (1 - s) * 255 per column, and 1 - v of the row: the channel is
  // trunc(round64(blends[c] * darken)).
  const double* blends = nullptr;
  double darken = 0;
  int top = 0;
  int bottom = 0;
  // Where level `top` is left, as a real-valued column in 32.32 fixed point,
  // and how much that grows per level down; within 1e-6 of a column of the
  // true values. The drop column is the next whole column after it.
  std::int64_t estimate = 0;
  std::int64_t step = 0;
};

// Bytes a channel plane needs beyond its width: runs are filled whole vectors
// at a time, up to this many bytes at once. Planes start on this boundary too.
inline constexpr int kPlanePadding = 256;

// The kernel's two steps for a row: fill a channel's plane, one byte per
// column counting the levels dropped since column 0 (a plane of zeros stays
// so); then subtract three planes, interleaved, from the word of column 0,
// streaming the row's words past the cache if `stream` (worth it only for
// pictures far larger than the cache; the caller fences once it is done).
struct ColourSquareKernelSteps {
  void (*fillPlane)(const ChannelLevels& levels, std::uint8_t* plane, int width);
  void (*interleave)(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                     const std::uint8_t* blue, std::uint32_t* words, int width, bool stream);
};

[[nodiscard]] ColourSquareKernelSteps ActiveColourSquareKernelSteps();

}  // namespace huepick
