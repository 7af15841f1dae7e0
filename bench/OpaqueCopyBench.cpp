#include <benchmark/benchmark.h>

#include <cstdint>

#include <QImage>
#include <QPainter>

#include "BenchSizes.h"
#include "OpaqueCopy.h"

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

}  // namespace
}  // namespace huepick::bench
