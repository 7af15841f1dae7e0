// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PainterTime.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "DrawColImgBench.h"

namespace huepick::bench {
namespace {

// Prints as usual and keeps the median of the repetitions.
class MedianReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        m_medianMs = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  [[nodiscard]] double MedianMs() const { return m_medianMs; }

 private:
  double m_medianMs = 0;
};

}  // namespace

double MedianDrawColImgMs(e2e::Size square) {
  benchmark::ClearRegisteredBenchmarks();
  benchmark::RegisterBenchmark("BM_DrawColImg", &BM_DrawColImg)
      ->Args({square.width, square.height})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.MedianMs();
}

}  // namespace huepick::bench
