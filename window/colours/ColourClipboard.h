// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace huepick {

// Puts `text` on the clipboard and, where the system has one (X11), on the
// selection too, so both Ctrl+V and a middle click paste it.
void CopyToClipboard(const QString& text);

}  // namespace huepick
