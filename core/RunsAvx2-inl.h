// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The run fill of the colour square kernel, written by hand for AVX2: with
// the Highway form of it, whole squares took about 1.3 times as long for a
// maximised 4K window and 1.9 times for 1024 x 1024, the sizes that count
// most, on an AMD EPYC (Zen 3). Included by
// ColourSquareKernel.cpp in Highway's AVX2 target only, where the AVX2
// intrinsics are enabled.

// Fills columns [from, to) of a plane whose start is 32-byte aligned, with one
// unaligned store and then aligned ones, which never split a cache line.
inline void FillLongRunAvx2(std::uint8_t* plane, int from, int to, __m256i dropped) {
  constexpr int kVector = 32;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane + from), dropped);
  for (int c = (from & -kVector) + kVector; c < to; c += kVector) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(plane + c), dropped);
  }
}

// The run of `dropped` from `start` up to `column`, which then starts the next
// run: `reach` bytes, one or two vectors, cover most runs; a longer one loops.
inline void FillRunAvx2(std::uint8_t* plane, int reach, int column, int& start, __m256i& dropped) {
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
// DropColumn finds them one by one: IsSafeEstimate for four lanes at once.
inline __m128i DropColumnsAvx2(const ChannelLevels& levels, int width, int level,
                               __m256i estimates) {
  const __m256i whole = _mm256_srli_epi64(estimates, kFractionBits);
  // The fraction less the margin is negative, or beyond the span that is left
  // of its range, where IsSafeEstimate fails it.
  const __m256i fraction = _mm256_sub_epi64(
      _mm256_and_si256(estimates, _mm256_set1_epi64x(0xFFFFFFFF)), _mm256_set1_epi64x(kSafeMargin));
  constexpr std::int64_t kSafeSpan = std::int64_t{~kSafeMargin} - kSafeMargin;
  // A negative estimate shifts to a huge whole column and fails the column test.
  const __m256i unsafe =
      _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi64(_mm256_setzero_si256(), fraction),
                                      _mm256_cmpgt_epi64(fraction, _mm256_set1_epi64x(kSafeSpan))),
                      _mm256_cmpgt_epi64(whole, _mm256_set1_epi64x(width - 2)));
  // The low words of the four 64-bit lanes.
  const __m256i lowWords = _mm256_setr_epi32(0, 2, 4, 6, 0, 2, 4, 6);
  __m128i columns = _mm256_castsi256_si128(
      _mm256_permutevar8x32_epi32(_mm256_add_epi64(whole, _mm256_set1_epi64x(1)), lowWords));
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
inline void FillPlaneByRunsAvx2(const ChannelLevels& levels, std::uint8_t* plane, int width) {
  constexpr int kVector = 32;
  const std::int64_t step = levels.step;
  const int bottom = levels.bottom;
  // Runs in a row are about equally long: one store covers each in the dense
  // rows, two in the rest.
  const int reach = WholeColumnOf(step) + kRunSlack > kVector ? 2 * kVector : kVector;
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
      // The last column before these, then the first three of them.
      constexpr int kThreeColumns = 3 * sizeof(int);
      const __m128i runStarts = _mm_alignr_epi8(columns, starts, kThreeColumns);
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
