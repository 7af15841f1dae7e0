// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace huepick::testing {

// A colour square kernel by the Highway target it is compiled for.
using ColourSquareKernel = std::int64_t;

// Every kernel this build holds, best first, whichever CPU runs the tests:
// tests check each, since each is what some user's CPU paints with.
[[nodiscard]] std::vector<ColourSquareKernel> CompiledColourSquareKernels();

[[nodiscard]] bool CanRun(ColourSquareKernel kernel);

[[nodiscard]] const char* NameOf(ColourSquareKernel kernel);

// While it lives, the colour square is painted with `kernel` alone, which
// this CPU must be able to run.
class ColourSquareKernelSelection {
 public:
  explicit ColourSquareKernelSelection(ColourSquareKernel kernel);
  ColourSquareKernelSelection(const ColourSquareKernelSelection&) = delete;
  ColourSquareKernelSelection& operator=(const ColourSquareKernelSelection&) = delete;
  ~ColourSquareKernelSelection();
};

// How the colour square's rows are stored: as the machine's cache suggests,
// or always one way.
enum class RowStores : std::uint8_t { kChosen, kPlain, kStreamed };

// While it lives, every colour square is stored as `stores` says.
class RowStoreSelection {
 public:
  explicit RowStoreSelection(RowStores stores);
  RowStoreSelection(const RowStoreSelection&) = delete;
  RowStoreSelection& operator=(const RowStoreSelection&) = delete;
  ~RowStoreSelection();
};

}  // namespace huepick::testing
