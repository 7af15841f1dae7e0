// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// make bench-display: how long a hue move takes from the pointer to the
// screen, and what it costs the program and the X server, at the size the
// window starts with and maximised on a 4K screen, beside the painter alone.
// It reports figures and their ratios; it judges nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Deadline.h"
#include "HueDrag.h"
#include "PainterTime.h"
#include "PickerSession.h"

namespace huepick::bench {
namespace {

// Measures a drag along the hue bar in a running program and prints the figures as a table with
// one column per scenario. The scenarios run one after another: each starts its own session, waits
// for the window, does the drag, then times the painter alone at the colour square size that drag
// reported. Results are collected first and printed together at the end, so an exception in one
// scenario means no table at all.
struct Scenario {
  const char* name;
  e2e::WindowManager::StartState start;
  int moves;
};

struct Result {
  const char* name;
  DragFigures drag;
  double painterMs = 0;
};

// One 60 Hz frame.
constexpr double kFrameMs = 1000.0 / 60.0;

// Works on its own copy, since nth_element reorders the values. An even count gives the upper of
// the two middle values, not their mean: 1, 2, 3, 4 has its middle at index 2, so the result is 3.
// The list must not be empty, as there would be no element to read.
double Median(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

Result Run(const Scenario& scenario) {
  const std::string artifacts = std::string(HUEPICK_BENCH_ARTIFACTS) + "/" + scenario.name;
  // Clears what an earlier run left, so the logs found here belong to this run.
  std::filesystem::remove_all(artifacts);
  std::filesystem::create_directories(artifacts);
  std::printf("%s: starting the program on a %d x %d screen (logs in %s)\n", scenario.name,
              e2e::VirtualScreen::kWidth, e2e::VirtualScreen::kHeight, artifacts.c_str());
  // Pushes the line out before the wait below, even where stdout is a buffered pipe or file.
  std::fflush(stdout);
  e2e::PickerSession session(artifacts, {"huepick", scenario.start});
  // Being shown is not enough for the maximised scenario: a drag begun before the window was
  // maximised could be measured at the wrong size.
  const bool ready = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    return session.Window().IsShown() &&
           (scenario.start != e2e::WindowManager::StartState::Maximised ||
            session.Window().IsMaximised());
  });
  if (!ready) {
    throw std::runtime_error(std::string(scenario.name) + ": the window did not show as asked");
  }
  Result result{scenario.name, DragOnHueBar(session, scenario.moves), 0};
  // Has to follow the drag, which supplies the size to paint.
  result.painterMs = MedianDrawColImgMs(result.drag.square);
  return result;
}

// `value` turns one Result into a std::string; that temporary lives until printf has returned, so
// its c_str() stays valid.
void PrintRow(const char* label, const std::vector<Result>& results, auto value) {
  std::printf("%-34s", label);
  for (const Result& result : results) {
    std::printf("%22s", value(result).c_str());
  }
  std::printf("\n");
}

std::string Figure(const char* format, double value) {
  char text[64];
  // Text beyond 63 characters is cut off; `format` must take exactly one double.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void Report(const std::vector<Result>& results) {
  using R = const Result&;
  const auto perMove = [](R r, CpuTime total) { return total.count() / r.drag.moves; };
  std::printf("\n");
  PrintRow("", results, [](R r) { return std::string(r.name); });
  PrintRow("client area", results, [](R r) {
    return std::to_string(r.drag.client.width) + " x " + std::to_string(r.drag.client.height);
  });
  PrintRow("colour square", results, [](R r) {
    return std::to_string(r.drag.square.width) + " x " + std::to_string(r.drag.square.height);
  });
  PrintRow("hue moves", results, [](R r) { return std::to_string(r.drag.moves); });
  PrintRow("event to screen, median", results,
           [](R r) { return Figure("%.2f ms", Median(r.drag.latenciesMs)); });
  PrintRow("program CPU per move", results,
           [&](R r) { return Figure("%.2f ms", perMove(r, r.drag.programCpu)); });
  PrintRow("X server CPU per move", results,
           [&](R r) { return Figure("%.2f ms", perMove(r, r.drag.serverCpu)); });
  PrintRow("BM_DrawColImg, same size, median", results,
           [](R r) { return Figure("%.3f ms", r.painterMs); });
  PrintRow("program CPU / painter", results,
           [&](R r) { return Figure("%.2f", perMove(r, r.drag.programCpu) / r.painterMs); });
  PrintRow("latency / 60 Hz frame", results,
           [](R r) { return Figure("%.2f", Median(r.drag.latenciesMs) / kFrameMs); });
  PrintRow("X server share of CPU", results, [](R r) {
    // With 1 for the server and 3 for the program this is 100 * 1 / 4, printed as 25 %.
    return Figure("%.0f %%", 100.0 * r.drag.serverCpu.count() /
                                 (r.drag.serverCpu.count() + r.drag.programCpu.count()));
  });
}

}  // namespace
}  // namespace huepick::bench

int main(int argc, char** argv) {
  // Google Benchmark's own flags apply to the painter's runs.
  benchmark::Initialize(&argc, argv);
  using huepick::e2e::WindowManager;
  const std::vector<huepick::bench::Scenario> scenarios = {
      {"start-up", WindowManager::StartState::AsAsked, 1000},
      {"maximised", WindowManager::StartState::Maximised, 300}};
  try {
    std::vector<huepick::bench::Result> results;
    results.reserve(scenarios.size());
    for (const auto& scenario : scenarios) {
      results.push_back(huepick::bench::Run(scenario));
    }
    huepick::bench::Report(results);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "huepick-bench-display: %s\n", error.what());
    return 1;
  }
  return 0;
}
