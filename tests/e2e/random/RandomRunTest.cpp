// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "RandomRun.h"
#include "StepGenerator.h"

namespace huepick::e2e {
namespace {

// Runs step sequences on fresh programs as GoogleTest cases: three fixed seeds, one seed that
// changes from run to run, and the sequences saved as files. The seeded tests share one path: a
// generator turns the seed into steps, RunSequence plays them, and a failure is shrunk and saved
// before the test fails with the report. Saved cases are parsed from text instead and are not
// shrunk. The display, the steps allowed and the artefact directory come from SuiteSettings and
// SuiteArtifacts.
constexpr int kStepsPerSeed = 50;
constexpr std::chrono::seconds kShrinkBudget{150};

int StepsPerSeed() {
  const char* steps = std::getenv("HUEPICK_RANDOM_STEPS");
  // atoi gives 0 for text that is no number, so "abc", "0" and "-5" alike mean 1 step; the default
  // of 50 applies when the variable is unset.
  return steps != nullptr ? std::max(1, std::atoi(steps)) : kStepsPerSeed;
}

std::string ArtifactDir(const std::string& name) { return SuiteArtifacts() + "/" + name; }

// Runs the seed's steps; on failure shrinks them, keeps the result and fails.
void RunSeed(std::uint64_t seed) {
  const std::string name = "seed-" + std::to_string(seed);
  const RunSettings settings = SuiteSettings();
  const StepSequence steps = StepGenerator(seed, settings.steps).Take(StepsPerSeed());
  const auto failure = RunSequence(settings, steps, ArtifactDir(name + "/run"));
  if (!failure) {
    // A new seed each run: only what failed is worth its room.
    std::filesystem::remove_all(ArtifactDir(name));
    return;
  }
  const std::string report =
      ShrinkAndSave(settings, steps, *failure, ArtifactDir(name + "/failure"),
                    "seed " + std::to_string(seed), kShrinkBudget);
  // FAIL returns from the function it stands in, which therefore has to return void.
  FAIL() << report;
}

class FixedSeedTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(FixedSeedTest, RandomStepsAgreeWithTheModel) { RunSeed(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Seeds, FixedSeedTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// A new seed each run, or the one HUEPICK_RANDOM_SEED names to replay it.
TEST(NewSeedTest, RandomStepsAgreeWithTheModel) {
  const char* fixed = std::getenv("HUEPICK_RANDOM_SEED");
  // Text that is no number reads as 0 and so runs seed 0.
  const std::uint64_t seed =
      fixed != nullptr ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
  std::cout << "random end-to-end seed " << seed << " (replay with: HUEPICK_RANDOM_SEED=" << seed
            << ")\n";
  ::testing::Test::RecordProperty("seed", std::to_string(seed));
  RunSeed(seed);
}

StepSequence SavedCase(const std::string& name) {
  std::ifstream in(std::string(HUEPICK_E2E_RANDOM_CASES) + "/" + name + ".steps");
  std::stringstream text;
  text << in.rdbuf();
  return StepsFromText(text.str());
}

// The sequences kept in the tree, each a fault the runner once found, that
// take only steps the server's runs take.
std::vector<std::string> SavedCases() {
  // Runs while GoogleTest registers the tests, so a case is parsed here to filter it and again
  // when its test runs.
  const StepSet set = SuiteSettings().steps;
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(HUEPICK_E2E_RANDOM_CASES)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".steps") {
      continue;
    }
    const StepSequence steps = SavedCase(name);
    // One step outside the set leaves the whole case out; all_of also holds for an empty sequence.
    if (std::all_of(steps.begin(), steps.end(), [&](const Step& s) { return set.Holds(s); })) {
      names.push_back(name);
    }
  }
  // A directory is listed in no particular order; sorting keeps the order of the tests stable.
  std::sort(names.begin(), names.end());
  return names;
}

class SavedCaseTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SavedCaseTest, ReplaysAndAgreesWithTheModel) {
  const StepSequence steps = SavedCase(GetParam());
  const auto failure = RunSequence(SuiteSettings(), steps, ArtifactDir("case-" + GetParam()));
  if (failure) {
    const std::string dir = ArtifactDir("case-" + GetParam());
    failure->shown.WritePpm(dir + "/shown.ppm");
    failure->expected.WritePpm(dir + "/expected.ppm");
    FAIL() << "step " << failure->step + 1 << " (" << ToText(steps[failure->step])
           << ") failed: " << failure->what << "\n  screens in " << dir;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedCaseTest, ::testing::ValuesIn(SavedCases()), [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores here, so "drag-out" becomes
      // "drag_out". It rejects duplicates, so file names must differ in more than punctuation.
      std::string name = info.param;
      std::replace_if(
          name.begin(), name.end(),
          [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
      return name;
    });
// Without this, a suite left with no saved case would be reported as a failing test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SavedCaseTest);

}  // namespace
}  // namespace huepick::e2e
