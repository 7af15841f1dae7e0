// A long random run on one program: `huepick_e2e_soak [SECONDS [SEED]]`.
// Reports the program's resident memory at the start and the end, and its
// exit code once its window is closed; a failure is shrunk and kept.

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "RandomRun.h"
#include "StepGenerator.h"
#include "X11PickerDisplay.h"

namespace {

using huepick::e2e::PickerDisplay;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::minutes kReportEvery{5};
constexpr std::chrono::seconds kShrinkBudget{900};

// Stamps the line with the UTC time of day and flushes it, so a long run can be followed while it
// goes on.
void Report(const std::string& what) {
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%H:%M:%S", std::gmtime(&now));
  std::cout << stamp << " " << what << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace huepick::e2e;
  // An hour by default. Text that is not a number gives 0, and then the loop below takes no step.
  const long seconds = argc > 1 ? std::atol(argv[1]) : 3600;
  // The seed drives the step generator and names the artifact directory; a drawn one is printed
  // too, so it can be passed in again.
  const std::uint64_t seed =
      argc > 2 ? std::strtoull(argv[2], nullptr, 10) : std::random_device{}();
  const std::string dir =
      std::string(HUEPICK_E2E_RANDOM_ARTIFACTS) + "/soak-" + std::to_string(seed);
  const RunSettings settings{
      [](const std::string& d) { return std::make_unique<X11PickerDisplay>(d); }, 5};

  Report("soak on X11 for " + std::to_string(seconds) + " s, seed " + std::to_string(seed) +
         ", logs in " + dir);
  std::unique_ptr<PickerDisplay> display = settings.display(dir + "/run");
  StepExecutor executor(*display, settings.wholeEvery);
  if (auto failure = executor.Start()) {
    Report("start-up failed: " + failure->what);
    return 1;
  }
  const long startKiB = display->ResidentKiB();
  Report("resident memory at start: " + std::to_string(startKiB) + " KiB");

  StepGenerator generator(seed);
  StepSequence steps;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(seconds);
  auto nextReport = start + kReportEvery;
  while (Clock::now() < end) {
    // Stored before it runs, so that on failure the sequence handed to the shrinker ends with the
    // failing step.
    steps.push_back(generator.Next());
    // The executor gets a zero-based index: the first step runs as 0 but is reported as step 1.
    if (auto failure = executor.Run(steps.back(), static_cast<int>(steps.size()) - 1)) {
      Report("step " + std::to_string(steps.size()) + " failed after " +
             std::to_string(
                 std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count()) +
             " s; resident memory " + std::to_string(display->ResidentKiB()) + " KiB");
      // Ends this display before shrinking begins. The memory figure is read above because
      // `display` is null from here on.
      display.reset();
      std::cout << ShrinkAndSave(settings, steps, *failure, dir + "/failure",
                                 "soak seed " + std::to_string(seed), kShrinkBudget);
      return 1;
    }
    if (Clock::now() >= nextReport) {
      // Advances from the planned time, not from now, so a slow step delays one report without
      // shifting the later ones.
      nextReport += kReportEvery;
      Report(std::to_string(steps.size()) + " steps, resident memory " +
             std::to_string(display->ResidentKiB()) + " KiB");
    }
  }
  // Read before the close request, since the figure is 0 once the program has gone.
  const long endKiB = display->ResidentKiB();
  const auto ran = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - start).count();
  Report(std::to_string(steps.size()) + " steps in " + std::to_string(ran) +
         " s, all agreeing with the model");
  Report("resident memory at start " + std::to_string(startKiB) + " KiB, at the end " +
         std::to_string(endKiB) + " KiB");
  display->RequestClose();
  const auto status = display->WaitForExit(std::chrono::seconds(15));
  Report("closed: the program " + ChildProcess::Describe(status));
  // Success needs a normal exit with code 0; no exit within 15 seconds, death by a signal or
  // another exit code gives 1.
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0 ? 0 : 1;
}
