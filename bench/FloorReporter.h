// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace huepick::bench {

// Google Benchmark's console output, and after it the painter against the
// best write floor of the same run, size by size: BM_DrawColImg over the
// faster of BM_Memset and BM_StreamFill. Medians where the runs were
// repeated, the single figure otherwise.
class FloorReporter final : public benchmark::ConsoleReporter {
 public:
  // In colour on a terminal only, as Google Benchmark's own console output.
  FloorReporter();

  void ReportRuns(const std::vector<Run>& reports) override;
  void Finalize() override;

 private:
  // Milliseconds per painting or fill, by benchmark and then by size.
  std::map<std::string, std::map<std::string, double>> m_ms;
  // The painter's sizes, in the order they ran.
  std::vector<std::string> m_sizes;
};

}  // namespace huepick::bench
