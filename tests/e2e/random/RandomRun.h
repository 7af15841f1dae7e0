// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "PickerDisplay.h"
#include "Step.h"
#include "StepExecutor.h"
#include "StepSet.h"

namespace huepick::e2e {

// Starts the program on a display server of its own, keeping its logs in
// the given directory.
using DisplayFactory = std::function<std::unique_ptr<PickerDisplay>(const std::string& dir)>;

struct RunSettings {
  DisplayFactory display;
  // Every this many steps, every pixel is compared; the others sample.
  int wholeEvery = 5;
  // What the server's runs do.
  StepSet steps;
};

// Each display server's random runs define this: the server, and the steps its runs take.
RunSettings SuiteSettings();
// Where they keep their artefacts.
std::string SuiteArtifacts();

// Runs `steps` on a fresh program; the failure, if any.
std::optional<RunFailure> RunSequence(const RunSettings& settings, const StepSequence& steps,
                                      const std::string& dir);

// Drops steps from a failing sequence for as long as what is left still
// fails, within `budget`; each try runs on a fresh program.
StepSequence Shrink(const RunSettings& settings, StepSequence steps, const std::string& dir,
                    std::chrono::seconds budget);

// Shrinks the failing `steps` and keeps both sequences, the screen and what
// was expected (PPM) and a report in `dir`. Returns the report's text.
std::string ShrinkAndSave(const RunSettings& settings, const StepSequence& steps,
                          const RunFailure& failure, const std::string& dir,
                          const std::string& origin, std::chrono::seconds budget);

}  // namespace huepick::e2e
