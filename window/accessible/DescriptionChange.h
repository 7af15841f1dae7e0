// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleInterface>

namespace huepick {

// Tells assistive technology that `accessible`'s description changed, with
// the new text. Qt's AT-SPI bridge before 6.8 sends the object where the text
// belongs, which Orca cannot speak; there the same signal goes out with the
// text, on the bridge's own connection to the accessibility bus.
void TellDescriptionChanged(QAccessibleInterface& accessible);

}  // namespace huepick
