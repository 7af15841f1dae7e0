#include "PainterTime.h"

#include <benchmark/benchmark.h>

#include <string>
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
  static const bool initialised = [] {
    std::vector<std::string> arguments = {"huepick-bench-display", "--benchmark_repetitions=5",
                                          "--benchmark_report_aggregates_only=true",
                                          "--benchmark_color=false"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
      argv.push_back(argument.data());
    }
    int argc = static_cast<int>(argv.size());
    benchmark::Initialize(&argc, argv.data());
    return true;
  }();
  static_cast<void>(initialised);
  benchmark::ClearRegisteredBenchmarks();
  benchmark::RegisterBenchmark("BM_DrawColImg", &BM_DrawColImg)
      ->Args({square.width, square.height})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.MedianMs();
}

}  // namespace huepick::bench
