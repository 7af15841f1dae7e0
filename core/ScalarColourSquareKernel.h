// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "core/ColourSquareKernel.h"

namespace huepick {

// The kernel without vectors: how a row is built, step by step, and what
// CPUs without a vector unit Highway knows paint with.
void FillPlaneScalar(const ChannelLevels& levels, std::uint8_t* plane, int width);

// Columns [from, end) of a row; `stream` makes no difference here.
void InterleaveScalar(std::uint32_t first, const std::uint8_t* red, const std::uint8_t* green,
                      const std::uint8_t* blue, std::uint32_t* words, int from, int end);

}  // namespace huepick
