// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "FloorReporter.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace huepick::bench {

namespace {

constexpr const char* kPainter = "BM_DrawColImg";
constexpr const char* kMemset = "BM_Memset";
constexpr const char* kStreamFill = "BM_StreamFill";

double Milliseconds(const benchmark::BenchmarkReporter::Run& run) {
  const double seconds =
      run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  return seconds * 1e3;
}

// Google Benchmark 1.8 (Debian 13 has 1.9) tells a run that did not measure by
// `skipped`; 1.7 (Debian 12) by `error_occurred`.
template <typename Run>
bool Measured(const Run& run) {
  if constexpr (requires { run.skipped; }) {
    return !static_cast<bool>(run.skipped);
  } else {
    return !run.error_occurred;
  }
}

bool IsFigure(const benchmark::BenchmarkReporter::Run& run) {
  return run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration
             ? run.repetitions <= 1
             : run.aggregate_name == "median";
}

}  // namespace

FloorReporter::FloorReporter()
    : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

void FloorReporter::ReportRuns(const std::vector<Run>& reports) {
  ConsoleReporter::ReportRuns(reports);
  for (const Run& run : reports) {
    const std::string& name = run.run_name.function_name;
    if (Measured(run) && IsFigure(run) &&
        (name == kPainter || name == kMemset || name == kStreamFill)) {
      if (name == kPainter) {
        m_sizes.push_back(run.run_name.args);
      }
      m_ms[name][run.run_name.args] = Milliseconds(run);
    }
  }
}

void FloorReporter::Finalize() {
  ConsoleReporter::Finalize();
  if (m_sizes.empty()) {
    return;
  }
  std::printf("\n%-12s %14s %10s %14s %10s %16s\n", "size", "BM_DrawColImg", "BM_Memset",
              "BM_StreamFill", "floor", "painter / floor");
  for (const std::string& size : m_sizes) {
    const double painterMs = m_ms[kPainter][size];
    const auto memset = m_ms[kMemset].find(size);
    const auto stream = m_ms[kStreamFill].find(size);
    if (memset == m_ms[kMemset].end() || stream == m_ms[kStreamFill].end()) {
      continue;
    }
    const double floorMs = std::min(memset->second, stream->second);
    std::string shown = size;
    std::replace(shown.begin(), shown.end(), '/', 'x');
    std::printf("%-12s %11.3f ms %7.3f ms %11.3f ms %7.3f ms %16.2f\n", shown.c_str(), painterMs,
                memset->second, stream->second, floorMs, painterMs / floorMs);
  }
  std::fflush(stdout);
}

}  // namespace huepick::bench
