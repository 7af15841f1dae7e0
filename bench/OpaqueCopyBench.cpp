// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <cstdint>

#include <QImage>
#include <QPainter>

#include "BenchPlatform.h"
#include "BenchSizes.h"
#include "DrawColImgBench.h"
#include "core/ColourSquareKernelTesting.h"
#include "core/Unit1.h"
#include "window/widgets/OpaqueCopy.h"

namespace huepick::bench {
namespace {

// A square's picture and the window image it goes into, a little larger, as
// in a backing store with an alpha channel.
struct ShownPicture {
  explicit ShownPicture(const benchmark::State& state)
      : picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                QImage::Format_RGB32),
        window(picture.width() + 81, picture.height() + 71, QImage::Format_ARGB32_Premultiplied) {
    // Top byte 0, as the painters leave it.
    picture.fill(0x00336699U);
    window.fill(0U);
  }
  QImage picture;
  QImage window;
};

// What PictureView does: the copy that also makes every pixel opaque.
void BM_CopyOpaque(benchmark::State& state) {
  ShownPicture shown(state);
  for (auto _ : state) {
    CopyOpaque(shown.picture, shown.picture.rect(), shown.window, {16, 48});
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{shown.picture.width()} * shown.picture.height());
}
BENCHMARK(BM_CopyOpaque)->Apply(SquareSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's own blit of the same picture, which leaves the pixels transparent.
void BM_QtDrawImage(benchmark::State& state) {
  ShownPicture shown(state);
  for (auto _ : state) {
    QPainter painter(&shown.window);
    painter.drawImage(16, 48, shown.picture);
    painter.end();
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{shown.picture.width()} * shown.picture.height());
}
BENCHMARK(BM_QtDrawImage)->Apply(SquareSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The painter and then the copy that reads its picture straight back, with
// the rows stored as range(2) says: what the choice of stores costs or saves
// once the picture is shown.
void BM_DrawColImgThenCopy(benchmark::State& state) {
  const auto stores = static_cast<testing::RowStores>(state.range(2));
  const testing::RowStoreSelection selection(stores);
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  BenchPlatform platform({41, 256}, {width, height});
  TMain main(platform);
  const PictureSurface& picture = platform.ColImgPicture();
  QImage window(width + 81, height + 71, QImage::Format_ARGB32_Premultiplied);
  std::int64_t step = 0;
  for (auto _ : state) {
    main.DrawColImg(DragHue(step++));
    const QImage view(reinterpret_cast<const uchar*>(picture.Bits()), picture.Width(),
                      picture.Height(), static_cast<qsizetype>(picture.Width()) * 4,
                      QImage::Format_RGB32);
    CopyOpaque(view, view.rect(), window, {16, 48});
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
  state.SetLabel(StoresName(stores));
}
BENCHMARK(BM_DrawColImgThenCopy)->Apply(StoresBySize)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace huepick::bench
