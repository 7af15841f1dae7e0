// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The colour square kernel, compiled once per instruction set Highway targets
// and chosen at run time.

// The plain kernel stands in for Highway's scalar target on every CPU, so it
// is compiled in, and tested, everywhere.
#ifndef HWY_COMPILE_ALL_ATTAINABLE
#define HWY_COMPILE_ALL_ATTAINABLE
#endif

#undef HWY_TARGET_INCLUDE
#define HWY_TARGET_INCLUDE "core/ColourSquareKernel.cpp"
#include "core/ColourSquareKernel.h"

#include <hwy/cache_control.h>
#include <hwy/foreach_target.h>  // IWYU pragma: keep
#include <hwy/highway.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ColourSquareKernelTesting.h"
#include "core/DropColumn.h"
#include "core/Rounded64Product.h"
#include "core/ScalarColourSquareKernel.h"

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

// A run is at most this many columns longer than the whole part of `step`:
// one for its fraction, and one for an estimate settled a column further.
constexpr int kRunSlack = 2;

// Rows where a level drops every few columns or more often are cheaper to
// work out column by column than run by run; with eight doubles a vector,
// rows twice as sparse. On an AMD EPYC (Zen 5) with AVX-512, 1024 x 1024
// took 0.30 to 0.40 ms with 8 here against 0.35 to 0.45 ms with 4; the AVX2
// kernel there was slower with 8.
#if HWY_ARCH_X86 && HWY_TARGET <= HWY_AVX3
constexpr int kDenseColumnsPerLevel = 8;
#else
constexpr int kDenseColumnsPerLevel = 4;
#endif

// Every column on its own: trunc(round64(blend * darken)), a vector of
// doubles at a time. The double product is that everywhere but where it lands
// on a whole number, which is rare and settled column by column.
void FillPlaneByColumns(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  const hn::ScalableTag<double> d;
  const hn::Rebind<std::int32_t, decltype(d)> di;
  const hn::Rebind<std::uint8_t, decltype(d)> du;
  const auto lanes = static_cast<int>(hn::Lanes(d));
  const auto darken = hn::Set(d, levels.darken);
  const auto top = hn::Set(di, levels.top);
  const auto settle = [&](int from, int end) {
    for (int c = from; c < end; ++c) {
      plane[c] = static_cast<std::uint8_t>(levels.top -
                                           TruncRounded64Product(levels.blends[c], levels.darken));
    }
  };
  int c = 0;
  for (; c + lanes <= width; c += lanes) {
    const auto product = hn::Mul(hn::LoadU(d, levels.blends + c), darken);
    const auto truncated = hn::DemoteTo(di, product);
    hn::StoreU(hn::DemoteTo(du, hn::Sub(top, truncated)), du, plane + c);
    if (!hn::AllFalse(d, hn::Eq(product, hn::PromoteTo(d, truncated)))) {
      settle(c, c + lanes);
    }
  }
  settle(c, width);
}

#if HWY_TARGET != HWY_AVX2
// Runs are filled a vector at a time from their start; a run's last vector may
// reach into the next run, which is filled later. Runs within a row are all
// about as long: one store covers each in the denser rows, two in the rest,
// and only a longer one takes a loop. No run needs vectors wider than this.
using RunTag = hn::CappedTag<std::uint8_t, 32>;

// A channel drops at most 255 levels along a row.
constexpr int kMostDrops = 255;

// The drop columns of every level, from their estimates, worked out in one
// pass before any run is filled, a vector of levels at a time; 0 where an
// estimate cannot be trusted, which the run fill settles. IsSafeEstimate
// lane by lane, with strict comparisons only.
using EstimateTag = hn::ScalableTag<std::int64_t>;

// Room for every level and the lanes of the last vector beyond them.
constexpr std::size_t kDropColumnsRoom = kMostDrops + hn::MaxLanes(EstimateTag());

void EstimatedDropColumns(const ChannelLevels& levels, int width, std::uint32_t* columns) {
  const EstimateTag d;
  const hn::RebindToUnsigned<decltype(d)> du;
  const hn::Rebind<std::uint32_t, decltype(d)> d32;
  const auto lanes = static_cast<int>(hn::Lanes(d));
  // Made in registers: a vector loaded from lanes just stored one by one
  // waits until the stores are written, behind the last row's streamed ones.
  auto estimates =
      hn::Add(hn::Set(d, levels.estimate), hn::Mul(hn::Iota(d, 0), hn::Set(d, levels.step)));
  const auto stride = hn::Set(d, levels.step * lanes);
  const auto fractionMask = hn::Set(d, std::int64_t{0xFFFFFFFF});
  const auto belowMargin = hn::Set(d, std::int64_t{kSafeMargin} - 1);
  const auto aboveMargin = hn::Set(d, std::int64_t{~kSafeMargin} + 1);
  const auto belowFirst = hn::Set(d, std::int64_t{-1});
  const auto pastLast = hn::Set(d, std::int64_t{width} - 1);
  const auto one = hn::Set(d, std::int64_t{1});
  const int count = levels.top - levels.bottom;
  for (int n = 0; n < count; n += lanes) {
    const auto whole = hn::ShiftRight<kFractionBits>(estimates);
    const auto fraction = hn::And(estimates, fractionMask);
    const auto safe = hn::And(hn::And(hn::Gt(fraction, belowMargin), hn::Lt(fraction, aboveMargin)),
                              hn::And(hn::Gt(whole, belowFirst), hn::Lt(whole, pastLast)));
    const auto column = hn::IfThenElseZero(safe, hn::Add(whole, one));
    hn::StoreU(hn::TruncateTo(d32, hn::BitCast(du, column)), d32, columns + n);
    estimates = hn::Add(estimates, stride);
  }
}

void FillPlaneByRuns(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  const RunTag d;
  const auto vector = static_cast<int>(hn::Lanes(d));
  const bool twoStores = WholeColumnOf(levels.step) + kRunSlack > vector;
  const int reach = twoStores ? 2 * vector : vector;
  std::uint32_t columns[kDropColumnsRoom];
  EstimatedDropColumns(levels, width, columns);
  const auto one = hn::Set(d, std::uint8_t{1});
  auto dropped = hn::Zero(d);
  int start = 0;
  // The run of `dropped` from `start` up to `column`, which then starts the next.
  const auto fillRun = [&](int column) {
    if (column - start > reach) {
      // Aligned after the first store, so that none splits a cache line.
      hn::StoreU(dropped, d, plane + start);
      for (int c = (start & -vector) + vector; c < column; c += vector) {
        hn::Store(dropped, d, plane + c);
      }
    } else {
      hn::StoreU(dropped, d, plane + start);
      if (twoStores) {
        hn::StoreU(dropped, d, plane + start + vector);
      }
    }
    start = column;
    dropped = hn::Add(dropped, one);
  };
  for (int n = 0; n < levels.top - levels.bottom; ++n) {
    auto column = static_cast<int>(columns[n]);
    if (column == 0) {
      const std::int64_t estimate = levels.estimate + n * levels.step;
      column = ExactDropColumn(levels, width, levels.top - n,
                               static_cast<int>(WholeColumnOf(estimate)) + 1);
    }
    fillRun(column);
  }
  fillRun(width);
}

#else
#include "core/RunsAvx2-inl.h"
#endif

void FillPlane(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  if (width < kDenseColumnsPerLevel * (levels.top - levels.bottom)) {
    FillPlaneByColumns(levels, plane, width);
  } else {
#if HWY_TARGET == HWY_AVX2
    FillPlaneByRunsAvx2(levels, plane, width);
#else
    FillPlaneByRuns(levels, plane, width);
#endif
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

// The bytes blue, green, red, 0 of `vector` columns, as four vectors of whole
// words in column order, for storing them one by one. Interleaving works
// within 128-bit blocks; with the input's words ordered so, the outputs come
// out in column order.
template <class D>
class WordInterleaver {
 public:
  WordInterleaver() : m_order(Order()) {}

  template <class V, class Store>
  void operator()(D d, V blue, V green, V red, Store store) const {
    const hn::Repartition<std::uint16_t, D> d16;
    const V b = Reorder(d, blue);
    const V g = Reorder(d, green);
    const V r = Reorder(d, red);
    const V zero = hn::Zero(d);
    const auto bgLow = hn::BitCast(d16, hn::InterleaveLower(d, b, g));
    const auto bgHigh = hn::BitCast(d16, hn::InterleaveUpper(d, b, g));
    const auto rLow = hn::BitCast(d16, hn::InterleaveLower(d, r, zero));
    const auto rHigh = hn::BitCast(d16, hn::InterleaveUpper(d, r, zero));
    store(0, hn::BitCast(d, hn::InterleaveLower(d16, bgLow, rLow)));
    store(1, hn::BitCast(d, hn::InterleaveUpper(d16, bgLow, rLow)));
    store(2, hn::BitCast(d, hn::InterleaveLower(d16, bgHigh, rHigh)));
    store(3, hn::BitCast(d, hn::InterleaveUpper(d16, bgHigh, rHigh)));
  }

 private:
  using D32 = hn::Repartition<std::uint32_t, D>;

  // Output k takes from every block its quarter k, so block j of it must hold
  // the words k * blocks + j.
  static auto Order() {
    const D32 d32;
    const std::size_t words = hn::Lanes(d32);
    const std::size_t blocks = words / 4;
    HWY_ALIGN std::int32_t order[hn::MaxLanes(D32())];
    for (std::size_t j = 0; j < blocks; ++j) {
      for (std::size_t k = 0; k < 4; ++k) {
        order[j * 4 + k] = static_cast<std::int32_t>(k * blocks + j);
      }
    }
    return hn::SetTableIndices(d32, order);
  }

  template <class V>
  V Reorder(D d, V v) const {
    return hn::BitCast(d, hn::TableLookupLanes(hn::BitCast(D32(), v), m_order));
  }

  decltype(Order()) m_order;
};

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
#if HWY_ARCH_X86
  const WordInterleaver<decltype(d)> interleave;
#endif
  int c = head;
  for (; c + vector <= width; c += vector) {
    const auto r = hn::Sub(top, hn::LoadU(d, red + c));
    const auto g = hn::Sub(top, hn::LoadU(d, green + c));
    const auto b = hn::Sub(top, hn::LoadU(d, blue + c));
    auto* bytes = reinterpret_cast<std::uint8_t*>(words + c);
#if HWY_ARCH_X86
    // Only x86 has streamed stores, and only of whole vectors.
    if (stream) {
      interleave(d, b, g, r, [&](int k, auto value) { hn::Stream(value, d, bytes + k * vector); });
      continue;
    }
#endif
    // The words are assembled byte by byte, in the order a word 0x00RRGGBB has
    // in this CPU's memory.
    if constexpr (std::endian::native == std::endian::little) {
      hn::StoreInterleaved4(b, g, r, zero, d, bytes);
    } else {
      hn::StoreInterleaved4(zero, r, g, b, d, bytes);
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

namespace {

// The kernel a test has chosen, or 0.
std::int64_t& SelectedKernel() {
  static std::int64_t kernel = 0;
  return kernel;
}

// What this CPU runs. Highway asks the CPU, but cannot everywhere: on RISC-V it
// never reports the vector extension, and a build for that runs only where it is.
std::int64_t RunnableTargets() {
  const std::int64_t selected = SelectedKernel();
  return selected != 0 ? selected : hwy::SupportedTargets() | HWY_STATIC_TARGET;
}

void ChooseKernel() {
  hwy::ChosenTarget& chosen = hwy::GetChosenTarget();
  if (!chosen.IsInitialized()) {
    chosen.Update(RunnableTargets());
  }
}

}  // namespace

void FillColourSquarePlane(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  ChooseKernel();
  HWY_DYNAMIC_DISPATCH(FillPlane)(levels, plane, width);
}

void InterleaveColourSquareRow(std::uint32_t first, const std::uint8_t* red,
                               const std::uint8_t* green, const std::uint8_t* blue,
                               std::uint32_t* words, int width, bool stream) {
  ChooseKernel();
  HWY_DYNAMIC_DISPATCH(Interleave)(first, red, green, blue, words, width, stream);
}

void FinishStreamedRows() { hwy::FlushStream(); }

const char* ColourSquareKernelName() {
  const std::int64_t targets = RunnableTargets() & HWY_TARGETS;
  return hwy::TargetName(targets & -targets);
}

namespace testing {

std::vector<ColourSquareKernel> CompiledColourSquareKernels() {
  std::vector<ColourSquareKernel> kernels;
  for (std::int64_t targets = HWY_TARGETS; targets != 0; targets &= targets - 1) {
    kernels.push_back(targets & -targets);
  }
  return kernels;
}

bool CanRun(ColourSquareKernel kernel) { return (RunnableTargets() & kernel) != 0; }

const char* NameOf(ColourSquareKernel kernel) { return hwy::TargetName(kernel); }

ColourSquareKernelSelection::ColourSquareKernelSelection(ColourSquareKernel kernel) {
  SelectedKernel() = kernel;
  hwy::GetChosenTarget().Update(kernel);
}

ColourSquareKernelSelection::~ColourSquareKernelSelection() {
  SelectedKernel() = 0;
  hwy::GetChosenTarget().Update(RunnableTargets());
}

}  // namespace testing
}  // namespace huepick
#endif
