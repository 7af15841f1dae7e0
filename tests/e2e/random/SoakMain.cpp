// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// A long random run: `huepick_e2e_soak [SECONDS [SEED]]`. One program takes
// random steps until the time is up; it reports the program's resident
// memory at the start and the end, and its exit code once its window is
// closed. A failure is shrunk (for five minutes at most) and kept, and a
// fresh program carries on with new steps, so a long run reports everything
// it finds.

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>
#include <random>
#include <string>

#include "ChildProcess.h"
#include "RandomRun.h"
#include "StepGenerator.h"

namespace {

using namespace huepick::e2e;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::minutes kReportEvery{5};
// Each try replays up to all the program's steps, so a long run takes long.
constexpr std::chrono::minutes kShrinkBudget{5};

void Report(const std::string& what) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::gmtime(&now));
  std::cout << stamp << " " << what << std::endl;
}

std::string KiB(long kib) { return std::to_string(kib) + " KiB"; }

}  // namespace

int main(int argc, char** argv) {
  const long seconds = argc > 1 ? std::atol(argv[1]) : 3600;
  const std::uint64_t seed =
      argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device{}();
  const std::string dir = SuiteArtifacts() + "/soak-" + std::to_string(seed);
  const RunSettings settings = SuiteSettings();
  Report("soak on X11 for " + std::to_string(seconds) + " s, seed " + std::to_string(seed) +
         ", kept in " + dir);

  StepGenerator generator(seed, settings.steps);
  std::map<std::string, int> kinds;
  long total = 0;
  int failures = 0;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  auto nextReport = start + kReportEvery;
  for (int session = 1;; ++session) {
    const std::string sessionDir = dir + "/program-" + std::to_string(session);
    std::unique_ptr<PickerDisplay> display = settings.display(sessionDir + "/run");
    StepExecutor executor(*display, settings.wholeEvery, settings.steps);
    if (auto failure = executor.Start()) {
      Report("start-up failed: " + failure->what);
      return 1;
    }
    const long startKiB = display->ResidentKiB();
    Report("program " + std::to_string(session) + ": resident memory at start " + KiB(startKiB));
    StepSequence steps;
    std::optional<RunFailure> failure;
    while (!failure && Clock::now() < end) {
      steps.push_back(generator.Next());
      const std::string text = ToText(steps.back());
      ++kinds[text.substr(0, text.find(' '))];
      ++total;
      failure = executor.Run(steps.back(), static_cast<int>(steps.size()) - 1);
      if (Clock::now() >= nextReport) {
        nextReport += kReportEvery;
        Report(std::to_string(total) + " steps, resident memory " + KiB(display->ResidentKiB()));
      }
    }
    const long endKiB = display->ResidentKiB();
    Report("program " + std::to_string(session) + ": " + std::to_string(steps.size()) +
           " steps, resident memory at start " + KiB(startKiB) + ", at the end " + KiB(endKiB));
    if (failure) {
      ++failures;
      display.reset();
      std::cout << ShrinkAndSave(
          settings, steps, *failure, sessionDir + "/failure",
          "soak seed " + std::to_string(seed) + ", program " + std::to_string(session),
          kShrinkBudget);
      continue;
    }
    const auto ran = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
    std::string mix;
    for (const auto& [kind, count] : kinds) {
      mix += " " + kind + " " + std::to_string(count);
    }
    Report(std::to_string(total) + " steps in " + std::to_string(ran) + " s (" + mix.substr(1) +
           "), " + std::to_string(failures) + " failed");
    display->RequestClose();
    const auto status = display->WaitForExit(std::chrono::seconds(15));
    Report("window closed: the program " + ChildProcess::Describe(status));
    const bool exitedCleanly = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    return exitedCleanly && failures == 0 ? 0 : 1;
  }
}
