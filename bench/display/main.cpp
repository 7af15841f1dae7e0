// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// make bench-display: how long a hue move takes from the pointer to the
// screen, and what it costs the program and the display server, on X11 and on
// Wayland (sway, GNOME, Plasma), at the size the window starts with and
// filling a 4K screen (on X11 an 8K one too; on GNOME and Plasma the large
// size alone), beside the painter alone. It reports figures and
// their ratios; it judges nothing. Arguments after Google Benchmark's own pick the scenarios whose
// names hold one of them ("X11", "sway", "maximised", ...); none runs all.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Deadline.h"
#include "HueDrag.h"
#include "PainterTime.h"
#include "PickerSession.h"
#ifdef HUEPICK_BENCH_WAYLAND
#include "wayland/SwayDrag.h"
#endif
#ifdef HUEPICK_BENCH_GNOME
#include "wayland/GnomeDrag.h"
#endif
#ifdef HUEPICK_BENCH_PLASMA
#include "wayland/PlasmaDrag.h"
#endif

namespace huepick::bench {
namespace {

struct Scenario {
  const char* name;
  // Starts the program in `artifacts` and drags.
  std::function<DragFigures(const std::string& artifacts)> drag;
};

struct Result {
  const char* name;
  DragFigures drag;
  double painterMs = 0;
};

constexpr e2e::Size k8KScreen{7680, 4320};

// One 60 Hz frame.
constexpr double kFrameMs = 1000.0 / 60.0;

// The value that a `fraction` of the values lie below.
double Quantile(std::vector<double> values, double fraction) {
  const auto at =
      values.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(values.size()) * fraction);
  std::nth_element(values.begin(), at, values.end());
  return *at;
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

// On Xvfb under openbox, on a 4K screen unless told otherwise.
DragFigures DragOnXvfb(const std::string& artifacts, e2e::WindowManager::StartState start,
                       int moves,
                       e2e::Size screen = {e2e::VirtualScreen::kWidth,
                                           e2e::VirtualScreen::kHeight}) {
  e2e::PickerSession session(artifacts, {"huepick", start}, std::nullopt, screen);
  const bool ready = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    return session.Window().IsShown() &&
           (start != e2e::WindowManager::StartState::Maximised || session.Window().IsMaximised());
  });
  if (!ready) {
    throw std::runtime_error("the window did not show as asked");
  }
  return DragOnHueBar(session, moves);
}

std::vector<Scenario> Scenarios() {
  using e2e::WindowManager;
  constexpr int kSmallMoves = 1000;
  constexpr int kLargeMoves = 300;
  std::vector<Scenario> scenarios = {
      {"X11 start-up",
       [](const std::string& artifacts) {
         return DragOnXvfb(artifacts, WindowManager::StartState::AsAsked, kSmallMoves);
       }},
      {"X11 maximised",
       [](const std::string& artifacts) {
         return DragOnXvfb(artifacts, WindowManager::StartState::Maximised, kLargeMoves);
       }},
      {"X11 8K maximised",
       [](const std::string& artifacts) {
         return DragOnXvfb(artifacts, WindowManager::StartState::Maximised, kLargeMoves, k8KScreen);
       }},
  };
#ifdef HUEPICK_BENCH_WAYLAND
  scenarios.push_back({"sway start-up", [](const std::string& artifacts) {
                         return DragOnSway(artifacts, false, kSmallMoves);
                       }});
  scenarios.push_back({"sway tiled", [](const std::string& artifacts) {
                         return DragOnSway(artifacts, true, kLargeMoves);
                       }});
#endif
#ifdef HUEPICK_BENCH_GNOME
  scenarios.push_back({"GNOME maximised", [](const std::string& artifacts) {
                         return DragOnGnome(artifacts, kLargeMoves);
                       }});
#endif
#ifdef HUEPICK_BENCH_PLASMA
  scenarios.push_back({"Plasma maximised", [](const std::string& artifacts) {
                         return DragOnPlasma(artifacts, kLargeMoves);
                       }});
#endif
  return scenarios;
}

Result Run(const Scenario& scenario) {
  std::string directory = scenario.name;
  std::replace(directory.begin(), directory.end(), ' ', '-');
  const std::string artifacts = std::string(HUEPICK_BENCH_ARTIFACTS) + "/" + directory;
  std::filesystem::remove_all(artifacts);
  std::filesystem::create_directories(artifacts);
  std::printf("%s: starting the program (logs in %s)\n", scenario.name, artifacts.c_str());
  std::fflush(stdout);
  try {
    Result result{scenario.name, scenario.drag(artifacts), 0};
    result.painterMs = MedianDrawColImgMs(result.drag.square);
    return result;
  } catch (const std::exception& error) {
    throw std::runtime_error(std::string(scenario.name) + ": " + error.what());
  }
}

// Whether `name` holds one of the words asked for, or none was asked for.
bool Chosen(const std::string& name, const std::vector<std::string>& words) {
  return words.empty() || std::any_of(words.begin(), words.end(), [&](const std::string& word) {
           return name.find(word) != std::string::npos;
         });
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
  PrintRow("event to screen, p90", results,
           [&](R r) { return Figure("%.2f ms", Quantile(r.drag.latenciesMs, 0.9)); });
  const auto commit = [](R r, double fraction) {
    return r.drag.commitMs.empty() ? std::string("-")
                                   : Figure("%.2f ms", Quantile(r.drag.commitMs, fraction));
  };
  PrintRow("event to commit, median", results, [&](R r) { return commit(r, 0.5); });
  PrintRow("event to commit, p90", results, [&](R r) { return commit(r, 0.9); });
  PrintRow("program CPU per move", results,
           [&](R r) { return Figure("%.2f ms", perMove(r, r.drag.programCpu)); });
  PrintRow("server CPU per move", results,
           [&](R r) { return Figure("%.2f ms", perMove(r, r.drag.serverCpu)); });
  PrintRow("BM_DrawColImg, same size, median", results,
           [](R r) { return Figure("%.3f ms", r.painterMs); });
  PrintRow("program CPU / painter", results,
           [&](R r) { return Figure("%.2f", perMove(r, r.drag.programCpu) / r.painterMs); });
  PrintRow("latency / 60 Hz frame", results,
           [](R r) { return Figure("%.2f", Median(r.drag.latenciesMs) / kFrameMs); });
  PrintRow("server share of CPU", results, [](R r) {
    return Figure("%.0f %%", 100.0 * r.drag.serverCpu.count() /
                                 (r.drag.serverCpu.count() + r.drag.programCpu.count()));
  });
}

}  // namespace
}  // namespace huepick::bench

int main(int argc, char** argv) {
  // Google Benchmark's own flags apply to the painter's runs.
  benchmark::Initialize(&argc, argv);
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    std::vector<huepick::bench::Result> results;
    for (const auto& scenario : huepick::bench::Scenarios()) {
      if (huepick::bench::Chosen(scenario.name, words)) {
        results.push_back(huepick::bench::Run(scenario));
      }
    }
    huepick::bench::Report(results);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "huepick-bench-display: %s\n", error.what());
    return 1;
  }
  return 0;
}
