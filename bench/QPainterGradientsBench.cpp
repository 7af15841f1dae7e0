// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "BenchSizes.h"

namespace huepick::bench {
namespace {

// How a toolkit would paint the square: white to the hue across, then
// transparent to black down, both as gradients. Close, not exact. Qt may
// spread the fills over threads, so real time is what counts.
void BM_QPainterGradients(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  QImage image(width, height, QImage::Format_RGB32);
  int step = 0;
  for (auto _ : state) {
    const QColor hue = QColor::fromHsv((step++ * 7) % 360, 255, 255);
    QPainter painter(&image);
    QLinearGradient across(0, 0, width, 0);
    across.setColorAt(0, Qt::white);
    across.setColorAt(1, hue);
    painter.fillRect(image.rect(), across);
    QLinearGradient down(0, 0, 0, height);
    down.setColorAt(0, QColor(0, 0, 0, 0));
    down.setColorAt(1, Qt::black);
    painter.fillRect(image.rect(), down);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
    benchmark::ClobberMemory();
  }
  CountPixels(state, std::int64_t{width} * height);
}
BENCHMARK(BM_QPainterGradients)->Apply(SquareSizes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace huepick::bench
