// The colour square kernel, compiled once per instruction set Highway targets
// and chosen at run time.

// The plain kernel stands in for Highway's scalar target on every CPU, so it
// is compiled in, and tested, everywhere.
#ifndef HWY_COMPILE_ALL_ATTAINABLE
#define HWY_COMPILE_ALL_ATTAINABLE
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "ColourSquareKernel.cpp"
#include <hwy/foreach_target.h>  // IWYU pragma: keep

#include <hwy/cache_control.h>
#include <hwy/highway.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ColourSquareKernel.h"
#include "ColourSquareKernelTesting.h"
#include "DropColumn.h"
#include "ScalarColourSquareKernel.h"

HWY_BEFORE_NAMESPACE();
namespace huepick::HWY_NAMESPACE {

#if HWY_TARGET == HWY_SCALAR || HWY_TARGET == HWY_EMU128

void FillPlane(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  FillPlaneScalar(levels, plane, width);
}

void Interleave(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                const std::uint8_t* blue, std::uint32_t* words, int width, bool /*stream*/) {
  InterleaveScalar(first, red, green, blue, words, 0, width);
}

#else

namespace hn = hwy::HWY_NAMESPACE;

// The words are assembled byte by byte: blue, green, red, 0 in memory.
static_assert(std::endian::native == std::endian::little);

// A run's last vector may reach past the run by up to this many columns: the
// whole part of `step` misses its fraction, and the estimate's column may be
// settled one further.
constexpr int kRunSlack = 2;

// Runs are filled a vector at a time from their start; a run's last vector may
// reach into the next run, which is filled later. Runs within a row are all
// about as long, so each gets the same number of stores, enough for the
// longest, and only a longer one takes a loop. No run needs vectors wider than
// this: they would only write further past it.
using RunTag = hn::CappedTag<std::uint8_t, 32>;

int StoresPerRun(const ChannelLevels& levels, int vectorBytes) {
  const auto longest = static_cast<int>(std::min<std::int64_t>(
      WholeColumnOf(levels.step) + kRunSlack, std::int64_t{kPlanePadding}));
  return std::max(1, (longest + vectorBytes - 1) / vectorBytes);
}

void FillPlane(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  const RunTag d;
  const auto vector = static_cast<int>(hn::Lanes(d));
  const int stores = StoresPerRun(levels, vector);
  const auto one = hn::Set(d, std::uint8_t{1});
  auto dropped = hn::Zero(d);
  int start = 0;
  std::int64_t estimate = levels.estimate;
  for (int level = levels.top; level > levels.bottom; --level, estimate += levels.step) {
    const int column = DropColumn(levels, width, level, estimate);
    if (column - start > stores * vector) {
      for (int c = start; c < column; c += vector) {
        hn::StoreU(dropped, d, plane + c);
      }
    } else {
      for (int k = 0; k < stores; ++k) {
        hn::StoreU(dropped, d, plane + start + k * vector);
      }
    }
    start = column;
    dropped = hn::Add(dropped, one);
  }
  for (int c = start; c < width; c += vector) {
    hn::StoreU(dropped, d, plane + c);
  }
}

// Columns before the first word on a cache-line boundary. Streamed stores pay
// off only for whole lines: a line written partly by them and partly by
// ordinary stores costs a read of memory.
int UnalignedHead(const std::uint32_t* words, int width) {
  constexpr std::size_t kLineBytes = 64;
  const auto misalignment = reinterpret_cast<std::uintptr_t>(words) % kLineBytes;
  const auto head =
      misalignment == 0 ? 0 : static_cast<int>((kLineBytes - misalignment) / sizeof(std::uint32_t));
  return std::min(head, width);
}

void Interleave(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                const std::uint8_t* blue, std::uint32_t* words, int width, bool stream) {
  const hn::ScalableTag<std::uint8_t> d;
  const auto vector = static_cast<int>(hn::Lanes(d));
  const int head = stream ? UnalignedHead(words, width) : 0;
  InterleaveScalar(first, red, green, blue, words, 0, head);
  // Column 0 has the same level in every channel, and no channel drops below
  // 0, so the words are subtracted byte by byte without borrows.
  const auto top = hn::Set(d, static_cast<std::uint8_t>(first));
  const auto zero = hn::Zero(d);
  // Highway interleaves only into memory; streamed rows go through here.
  HWY_ALIGN std::uint8_t staged[4 * hn::MaxLanes(d)];
  int c = head;
  for (; c + vector <= width; c += vector) {
    const auto r = hn::Sub(top, hn::LoadU(d, red + c));
    const auto g = hn::Sub(top, hn::LoadU(d, green + c));
    const auto b = hn::Sub(top, hn::LoadU(d, blue + c));
    auto* bytes = reinterpret_cast<std::uint8_t*>(words + c);
    if (stream) {
      hn::StoreInterleaved4(b, g, r, zero, d, staged);
      for (int k = 0; k < 4; ++k) {
        hn::Stream(hn::Load(d, staged + k * vector), d, bytes + k * vector);
      }
    } else {
      hn::StoreInterleaved4(b, g, r, zero, d, bytes);
    }
  }
  InterleaveScalar(first, red, green, blue, words, c, width);
}

#endif

}  // namespace huepick::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace huepick {

HWY_EXPORT(FillPlane);
HWY_EXPORT(Interleave);

void FillColourSquarePlane(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  HWY_DYNAMIC_DISPATCH(FillPlane)(levels, plane, width);
}

void InterleaveColourSquareRow(std::uint32_t first, const std::uint8_t* red,
                               const std::uint8_t* green, const std::uint8_t* blue,
                               std::uint32_t* words, int width, bool stream) {
  HWY_DYNAMIC_DISPATCH(Interleave)(first, red, green, blue, words, width, stream);
}

void FinishStreamedRows() { hwy::FlushStream(); }

const char* ColourSquareKernelName() {
  return hwy::TargetName(hwy::SupportedAndGeneratedTargets().front());
}

namespace testing {

std::vector<ColourSquareKernel> SupportedColourSquareKernels() {
  return hwy::SupportedAndGeneratedTargets();
}

const char* NameOf(ColourSquareKernel kernel) { return hwy::TargetName(kernel); }

ColourSquareKernelSelection::ColourSquareKernelSelection(ColourSquareKernel kernel) {
  hwy::SetSupportedTargetsForTest(kernel);
}

ColourSquareKernelSelection::~ColourSquareKernelSelection() { hwy::SetSupportedTargetsForTest(0); }

}  // namespace testing
}  // namespace huepick
#endif
