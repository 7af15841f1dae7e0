#pragma once

#include <cstdint>
#include <vector>

namespace huepick::testing {

// A colour square kernel by the Highway target it is compiled for.
using ColourSquareKernel = std::int64_t;

// Every kernel this build holds that this CPU runs, best first: tests check
// each, since each is what some user's CPU paints with.
[[nodiscard]] std::vector<ColourSquareKernel> SupportedColourSquareKernels();

[[nodiscard]] const char* NameOf(ColourSquareKernel kernel);

// While it lives, the colour square is painted with `kernel` alone.
class ColourSquareKernelSelection {
 public:
  explicit ColourSquareKernelSelection(ColourSquareKernel kernel);
  ColourSquareKernelSelection(const ColourSquareKernelSelection&) = delete;
  ColourSquareKernelSelection& operator=(const ColourSquareKernelSelection&) = delete;
  ~ColourSquareKernelSelection();
};

}  // namespace huepick::testing
