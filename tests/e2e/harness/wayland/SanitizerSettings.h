// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace huepick::wayland {

// `options` (a sanitizer's settings, as in LSAN_OPTIONS) with its
// suppressions file swapped for a copy every account can read. The tests'
// account runs the programs, and a checkout inside a folder only its owner
// may enter (mktemp -d makes one) would leave the file unreadable to it: the
// sanitizer then says so and reports every leak the file names. The copy
// lives as long as this process.
std::string WithSuppressionsReadableByAll(const std::string& options);

}  // namespace huepick::wayland
