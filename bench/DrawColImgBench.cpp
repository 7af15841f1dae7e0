// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "DrawColImgBench.h"

#include <string>
#include <utility>
#include <vector>

#include "BenchPlatform.h"
#include "BenchSizes.h"
#include "core/ColourSquareKernel.h"
#include "core/ColourSquareKernelTesting.h"
#include "core/HueRowColour.h"
#include "core/Unit1.h"

namespace huepick::bench {

TColor DragHue(std::int64_t step) { return HueRowColour(static_cast<int>((step * 7) % 256), 256); }

void BM_DrawColImg(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  BenchPlatform platform({41, 256}, {width, height});
  TMain main(platform);
  std::int64_t step = 0;
  for (auto _ : state) {
    main.DrawColImg(DragHue(step++));
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
  state.SetLabel(ColourSquareKernelName());
}

const char* StoresName(testing::RowStores stores) {
  switch (stores) {
    case testing::RowStores::kPlain:
      return "plain";
    case testing::RowStores::kStreamed:
      return "streamed";
    case testing::RowStores::kChosen:
      break;
  }
  return "chosen";
}

void BM_DrawColImgStores(benchmark::State& state) {
  const auto stores = static_cast<testing::RowStores>(state.range(2));
  const testing::RowStoreSelection selection(stores);
  BM_DrawColImg(state);
  state.SetLabel(std::string(ColourSquareKernelName()) + " " + StoresName(stores));
}

void BM_DrawColImgKernels(benchmark::State& state) {
  const std::vector<testing::ColourSquareKernel> kernels = testing::CompiledColourSquareKernels();
  const auto kernel = kernels.at(static_cast<std::size_t>(state.range(2)));
  if (!testing::CanRun(kernel)) {
    state.SkipWithError("this CPU cannot run the kernel");
    return;
  }
  const testing::ColourSquareKernelSelection selection(kernel);
  BM_DrawColImg(state);
}

void KernelsBySize(benchmark::internal::Benchmark* bench) {
  const auto kernels = static_cast<std::int64_t>(testing::CompiledColourSquareKernels().size());
  for (const auto& [width, height] : {std::pair{1024, 1024}, std::pair{3759, 2089}}) {
    for (std::int64_t k = 0; k < kernels; ++k) {
      bench->Args({width, height, k});
    }
  }
}

}  // namespace huepick::bench
