// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "RandomRun.h"

#include <filesystem>
#include <fstream>

namespace huepick::e2e {
namespace {

using Clock = std::chrono::steady_clock;

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Keeps the failing `steps` (up to the step that failed), the screen and
// what was expected (PPM) and a report in `dir`.
void SaveFailure(const StepSequence& steps, const RunFailure& failure, const std::string& dir,
                 const std::string& origin) {
  std::filesystem::create_directories(dir);
  StepSequence failing = steps;
  failing.resize(std::min<std::size_t>(failing.size(), failure.step + 1));
  Write(dir + "/original.steps", "# " + origin + "\n" + ToText(failing));
  failure.shown.WritePpm(dir + "/original-shown.ppm");
  failure.expected.WritePpm(dir + "/original-expected.ppm");
  Write(dir + "/report.txt", origin + ": step " + std::to_string(failure.step + 1) + " of " +
                                 std::to_string(steps.size()) + " failed:\n  " + failure.what +
                                 "\n");
}

}  // namespace

std::optional<RunFailure> RunSequence(const RunSettings& settings, const StepSequence& steps,
                                      const std::string& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::unique_ptr<PickerDisplay> display = settings.display(dir);
  StepExecutor executor(*display, settings.wholeEvery, settings.steps);
  if (auto failure = executor.Start()) {
    return failure;
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (auto failure = executor.Run(steps[i], static_cast<int>(i))) {
      return failure;
    }
  }
  return std::nullopt;
}

StepSequence Shrink(const RunSettings& settings, StepSequence steps, const std::string& dir,
                    std::chrono::seconds budget) {
  const auto end = Clock::now() + budget;
  // Halves, then quarters and so on down to single steps, from the back:
  // whatever can go without the failure going too is dropped.
  for (std::size_t chunk = std::max<std::size_t>(steps.size() / 2, 1); chunk >= 1; chunk /= 2) {
    for (std::size_t from = steps.size(); from > 0 && Clock::now() < end;) {
      const std::size_t start = from >= chunk ? from - chunk : 0;
      StepSequence fewer = steps;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(start),
                  fewer.begin() + static_cast<std::ptrdiff_t>(from));
      if (auto failure = RunSequence(settings, fewer, dir)) {
        // Everything after the step that failed is not needed either.
        fewer.resize(std::min<std::size_t>(fewer.size(), failure->step + 1));
        steps = fewer;
        from = std::min(start, steps.size());
      } else {
        from = start;
      }
    }
    if (chunk == 1 || Clock::now() >= end) {
      break;
    }
  }
  return steps;
}

std::string ShrinkAndSave(const RunSettings& settings, const StepSequence& steps,
                          const RunFailure& failure, const std::string& dir,
                          const std::string& origin, std::chrono::seconds budget) {
  SaveFailure(steps, failure, dir, origin);
  StepSequence failing = steps;
  failing.resize(std::min<std::size_t>(failing.size(), failure.step + 1));

  const StepSequence shrunk = Shrink(settings, failing, dir + "/shrinking", budget);
  // Once more, to keep the shrunk run's screens and logs.
  const auto last = RunSequence(settings, shrunk, dir + "/shrunk-run");
  const RunFailure& shown = last ? *last : failure;
  Write(dir + "/shrunk.steps", "# " + origin + ", shrunk\n" + ToText(shrunk));
  shown.shown.WritePpm(dir + "/shrunk-shown.ppm");
  shown.expected.WritePpm(dir + "/shrunk-expected.ppm");
  std::filesystem::remove_all(dir + "/shrinking");

  std::string report =
      origin + ": step " + std::to_string(failure.step + 1) + " of " +
      std::to_string(steps.size()) + " failed:\n  " + failure.what + "\n" + "shrunk to " +
      std::to_string(shrunk.size()) + " steps" +
      (last ? ", which fail with:\n  " + last->what : ", which no longer failed on their own") +
      "\n" + ToText(shrunk) + "kept in " + dir + "\n";
  Write(dir + "/report.txt", report);
  return report;
}

}  // namespace huepick::e2e
