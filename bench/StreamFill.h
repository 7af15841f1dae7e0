// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

namespace huepick::bench {

// Sets `count` words to `value` with non-temporal stores, past the cache, as
// wide as this CPU's vectors: how fast this machine can write a picture at
// all, so the floor beside the painters.
void StreamFill(std::uint32_t* words, std::size_t count, std::uint32_t value);

}  // namespace huepick::bench
