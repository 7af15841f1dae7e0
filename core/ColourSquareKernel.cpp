#include "ColourSquareKernel.h"

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "Rounded64Product.h"
#include "TColor.h"

namespace huepick {

namespace {

// An estimated drop column is trusted when its real-valued form lies at least
// 1/256 from a whole column. s = c / width in single precision moves a column
// by at most width * 2^-24 < 0.002, and the estimate is within 1e-6; anything
// closer is settled exactly.
constexpr std::uint32_t kSafeMargin = std::uint32_t{1} << 24U;
constexpr std::uint32_t kSafeSpan = 0xFFFFFFFFU - 2 * kSafeMargin;

// The first column whose channel lies below `level`, searched from an
// estimate. Column 0 is at or above every level that is left, the last column
// below it.
int ExactDropColumn(const ChannelLevels& levels, int width, int level, int estimate) {
  int column = std::clamp(estimate, 1, width - 1);
  const auto atLeast = [&](int c) {
    return Rounded64ProductAtLeast(levels.blends[c], levels.darken, level);
  };
  while (atLeast(column)) {
    ++column;
  }
  while (!atLeast(column - 1)) {
    --column;
  }
  return column;
}

// The drop column of `level`, whose estimate is `estimate`.
inline int DropColumn(const ChannelLevels& levels, int width, int level, std::int64_t estimate) {
  const int column = static_cast<int>(estimate >> 32U) + 1;
  const auto fraction = static_cast<std::uint32_t>(estimate);
  if (fraction - kSafeMargin > kSafeSpan ||
      static_cast<unsigned>(column - 1) >= static_cast<unsigned>(width - 1)) {
    return ExactDropColumn(levels, width, level, column);
  }
  return column;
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

// A plane holds, per column, how many levels its channel has dropped since
// column 0. Runs between drops are filled a vector at a time from their start;
// a run's last vector may reach into the next run, which is filled later.
// Runs within a row are all about as long, so each gets the same number of
// stores, enough for the longest, and only a longer one takes a loop.
int StoresPerRun(const ChannelLevels& levels, int vectorBytes) {
  const auto longest = static_cast<int>(
      std::min<std::int64_t>((levels.step >> 32U) + 2, std::int64_t{kPlanePadding}));
  return std::max(1, (longest + vectorBytes - 1) / vectorBytes);
}

void FillPlaneSse2(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  constexpr int kVector = 16;
  const int stores = StoresPerRun(levels, kVector);
  const __m128i one = _mm_set1_epi8(1);
  __m128i dropped = _mm_setzero_si128();
  int start = 0;
  std::int64_t estimate = levels.estimate;
  for (int level = levels.top; level > levels.bottom; --level, estimate += levels.step) {
    const int column = DropColumn(levels, width, level, estimate);
    if (column - start > stores * kVector) {
      for (int c = start; c < column; c += kVector) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + c), dropped);
      }
    } else {
      for (int k = 0; k < stores; ++k) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + start + k * kVector), dropped);
      }
    }
    start = column;
    dropped = _mm_add_epi8(dropped, one);
  }
  for (int c = start; c < width; c += kVector) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(plane + c), dropped);
  }
}

void InterleaveScalar(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                      const std::uint8_t* blue, std::uint32_t* words, int from, int end) {
  for (int c = from; c < end; ++c) {
    words[c] = first - ScanLinePixel(red[c], green[c], blue[c]);
  }
}

void InterleaveSse2(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                    const std::uint8_t* blue, std::uint32_t* words, int width, bool stream) {
  const int head = UnalignedHead(words, width);
  InterleaveScalar(first, red, green, blue, words, 0, head);
  const __m128i zero = _mm_setzero_si128();
  const __m128i firstWords = _mm_set1_epi32(static_cast<int>(first));
  int c = head;
  for (; c + 16 <= width; c += 16) {
    const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(red + c));
    const __m128i g = _mm_loadu_si128(reinterpret_cast<const __m128i*>(green + c));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blue + c));
    const __m128i bgLow = _mm_unpacklo_epi8(b, g);
    const __m128i bgHigh = _mm_unpackhi_epi8(b, g);
    const __m128i rLow = _mm_unpacklo_epi8(r, zero);
    const __m128i rHigh = _mm_unpackhi_epi8(r, zero);
    const __m128i drops[4] = {_mm_unpacklo_epi16(bgLow, rLow), _mm_unpackhi_epi16(bgLow, rLow),
                              _mm_unpacklo_epi16(bgHigh, rHigh), _mm_unpackhi_epi16(bgHigh, rHigh)};
    auto* at = reinterpret_cast<__m128i*>(words + c);
    for (int k = 0; k < 4; ++k) {
      const __m128i value = _mm_sub_epi32(firstWords, drops[k]);
      if (stream) {
        _mm_stream_si128(at + k, value);
      } else {
        _mm_store_si128(at + k, value);
      }
    }
  }
  InterleaveScalar(first, red, green, blue, words, c, width);
}

// Fills columns [from, to) of a plane whose start is 32-byte aligned, with one
// unaligned store and then aligned ones, which never split a cache line.
__attribute__((target("avx2"))) inline void FillLongRunAvx2(std::uint8_t* plane, int from, int to,
                                                            __m256i dropped) {
  constexpr int kVector = 32;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + from), dropped);
  for (int c = (from & -kVector) + kVector; c < to; c += kVector) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(plane + c), dropped);
  }
}

// The run of `dropped` from `start` up to `column`, which then starts the next
// run: `reach` bytes, one or two vectors, cover most runs; a longer one loops.
__attribute__((target("avx2"))) inline void FillRunAvx2(std::uint8_t* plane, int reach, int column,
                                                        int& start, __m256i& dropped) {
  constexpr int kVector = 32;
  if (column - start > reach) {
    FillLongRunAvx2(plane, start, column, dropped);
  } else {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + start), dropped);
    if (reach > kVector) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + start + kVector), dropped);
    }
  }
  start = column;
  dropped = _mm256_add_epi8(dropped, _mm256_set1_epi8(1));
}

// The drop columns of `level` down to `level` - 3 from their estimates, as
// DropColumn finds them one by one.
__attribute__((target("avx2"))) inline __m128i DropColumnsAvx2(const ChannelLevels& levels,
                                                               int width, int level,
                                                               __m256i estimates) {
  const __m256i below = _mm256_srli_epi64(estimates, 32);
  const __m256i fraction = _mm256_sub_epi64(
      _mm256_and_si256(estimates, _mm256_set1_epi64x(0xFFFFFFFF)), _mm256_set1_epi64x(kSafeMargin));
  // A negative estimate shifts to a huge `below` and fails the column test.
  const __m256i unsafe =
      _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi64(_mm256_setzero_si256(), fraction),
                                      _mm256_cmpgt_epi64(fraction, _mm256_set1_epi64x(kSafeSpan))),
                      _mm256_cmpgt_epi64(below, _mm256_set1_epi64x(width - 2)));
  __m128i columns = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(
      _mm256_add_epi64(below, _mm256_set1_epi64x(1)), _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6)));
  const int mask = _mm256_movemask_pd(_mm256_castsi256_pd(unsafe));
  if (mask != 0) {
    alignas(16) int settled[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(settled), columns);
    for (int k = 0; k < 4; ++k) {
      if ((mask & (1 << k)) != 0) {
        settled[k] = ExactDropColumn(levels, width, level - k, settled[k]);
      }
    }
    columns = _mm_load_si128(reinterpret_cast<const __m128i*>(settled));
  }
  return columns;
}

// Four levels at a time: their columns, run starts and lengths in vectors.
__attribute__((target("avx2"))) void FillPlaneAvx2(const ChannelLevels& levels, std::uint8_t* plane,
                                                   int width) {
  constexpr int kVector = 32;
  const std::int64_t step = levels.step;
  const int bottom = levels.bottom;
  // Runs in a row are about equally long: one store covers each in the dense
  // rows, two in the rest.
  const int reach = (step >> 32U) + 2 > kVector ? 2 * kVector : kVector;
  __m256i dropped = _mm256_setzero_si256();
  int level = levels.top;
  // Lane 3: the start of the run being filled.
  __m128i starts = _mm_setzero_si128();
  if (level - 4 >= bottom) {
    __m256i estimates = _mm256_setr_epi64x(levels.estimate, levels.estimate + step,
                                           levels.estimate + 2 * step, levels.estimate + 3 * step);
    const __m256i fourSteps = _mm256_set1_epi64x(4 * step);
    const __m128i longRun = _mm_set1_epi32(reach);
    const __m256i one = _mm256_set1_epi8(1);
    for (; level - 4 >= bottom; level -= 4) {
      const __m128i columns = DropColumnsAvx2(levels, width, level, estimates);
      const __m128i runStarts = _mm_alignr_epi8(columns, starts, 12);
      alignas(16) int from[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(from), runStarts);
      const __m128i longRuns = _mm_cmpgt_epi32(_mm_sub_epi32(columns, runStarts), longRun);
      if (_mm_movemask_ps(_mm_castsi128_ps(longRuns)) != 0) {
        alignas(16) int to[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(to), columns);
        for (int k = 0; k < 4; ++k) {
          FillLongRunAvx2(plane, from[k], to[k], dropped);
          dropped = _mm256_add_epi8(dropped, one);
        }
      } else {
        for (const int start : from) {
          _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + start), dropped);
          if (reach > kVector) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + start + kVector), dropped);
          }
          dropped = _mm256_add_epi8(dropped, one);
        }
      }
      starts = columns;
      estimates = _mm256_add_epi64(estimates, fourSteps);
    }
  }
  int start = _mm_extract_epi32(starts, 3);
  for (std::int64_t estimate = levels.estimate + (levels.top - level) * step; level > bottom;
       --level, estimate += step) {
    FillRunAvx2(plane, reach, DropColumn(levels, width, level, estimate), start, dropped);
  }
  FillLongRunAvx2(plane, start, width, dropped);
}

__attribute__((target("avx2"))) void InterleaveAvx2(std::uint32_t first, const std::uint8_t* red,
                                                    const std::uint8_t* green,
                                                    const std::uint8_t* blue, std::uint32_t* words,
                                                    int width, bool stream) {
  const int head = UnalignedHead(words, width);
  InterleaveScalar(first, red, green, blue, words, 0, head);
  // Unpacking works within 128-bit halves; with the dwords of each input
  // ordered so, the four outputs come out as columns 0-7, 8-15, 16-23, 24-31.
  const __m256i order = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i firstWords = _mm256_set1_epi32(static_cast<int>(first));
  int c = head;
  for (; c + 32 <= width; c += 32) {
    const __m256i r = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(red + c)), order);
    const __m256i g = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(green + c)), order);
    const __m256i b = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blue + c)), order);
    const __m256i bgLow = _mm256_unpacklo_epi8(b, g);
    const __m256i bgHigh = _mm256_unpackhi_epi8(b, g);
    const __m256i rLow = _mm256_unpacklo_epi8(r, zero);
    const __m256i rHigh = _mm256_unpackhi_epi8(r, zero);
    const __m256i drops[4] = {
        _mm256_unpacklo_epi16(bgLow, rLow), _mm256_unpackhi_epi16(bgLow, rLow),
        _mm256_unpacklo_epi16(bgHigh, rHigh), _mm256_unpackhi_epi16(bgHigh, rHigh)};
    auto* at = reinterpret_cast<__m256i*>(words + c);
    for (int k = 0; k < 4; ++k) {
      const __m256i value = _mm256_sub_epi32(firstWords, drops[k]);
      if (stream) {
        _mm256_stream_si256(at + k, value);
      } else {
        _mm256_store_si256(at + k, value);
      }
    }
  }
  InterleaveScalar(first, red, green, blue, words, c, width);
}

bool Supports(ColourSquareKernel kernel) {
  switch (kernel) {
    case ColourSquareKernel::Sse2:
      return true;
    case ColourSquareKernel::Avx2:
      // May run before libgcc's own start-up code has looked at the CPU. The
      // answer also says whether the system saves the wide registers.
      __builtin_cpu_init();
      return __builtin_cpu_supports("avx2") != 0;
  }
  return false;
}

ColourSquareKernelSteps StepsOf(ColourSquareKernel kernel) {
  return kernel == ColourSquareKernel::Avx2
             ? ColourSquareKernelSteps{FillPlaneAvx2, InterleaveAvx2}
             : ColourSquareKernelSteps{FillPlaneSse2, InterleaveSse2};
}

struct ActiveKernel {
  ColourSquareKernel kernel;
  ColourSquareKernelSteps steps;
};

ActiveKernel& Active() {
  static ActiveKernel active = [] {
    const ColourSquareKernel best = SupportedColourSquareKernels().front();
    return ActiveKernel{best, StepsOf(best)};
  }();
  return active;
}

}  // namespace

const char* NameOf(ColourSquareKernel kernel) {
  return kernel == ColourSquareKernel::Avx2 ? "Avx2" : "Sse2";
}

std::vector<ColourSquareKernel> SupportedColourSquareKernels() {
  std::vector<ColourSquareKernel> supported;
  for (const ColourSquareKernel kernel : {ColourSquareKernel::Avx2, ColourSquareKernel::Sse2}) {
    if (Supports(kernel)) {
      supported.push_back(kernel);
    }
  }
  return supported;
}

ColourSquareKernel ActiveColourSquareKernel() { return Active().kernel; }

void SelectColourSquareKernel(ColourSquareKernel kernel) {
  if (!Supports(kernel)) {
    throw std::invalid_argument(std::string("This CPU cannot run the ") + NameOf(kernel) +
                                " colour square kernel.");
  }
  Active() = ActiveKernel{kernel, StepsOf(kernel)};
}

ColourSquareKernelSteps ActiveColourSquareKernelSteps() { return Active().steps; }

}  // namespace huepick
