// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Geometry.h"

namespace huepick::bench {

// Runs BM_DrawColImg at `square`'s size, five times, and answers the median
// wall-clock time of one painting in milliseconds; Google Benchmark prints
// its own lines too.
double MedianDrawColImgMs(e2e::Size square);

}  // namespace huepick::bench
