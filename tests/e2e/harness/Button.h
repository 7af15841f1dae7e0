// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace huepick::e2e {

// A mouse button, whichever display server carries its presses.
enum class Button { Left, Middle, Right };

}  // namespace huepick::e2e
