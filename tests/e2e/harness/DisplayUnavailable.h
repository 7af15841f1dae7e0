// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace huepick::e2e {

// A display server that runs but cannot give the tests what they need on
// this machine (KWin without its screenshot interface when it composites in
// software, say). The tests on it are skipped, with this as the reason.
struct DisplayUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace huepick::e2e
