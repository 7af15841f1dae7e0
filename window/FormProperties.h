// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace huepick {

// Applies what resources/MainWindow.ui keeps as dynamic properties beyond
// uic's reach: the font's pixel height, the labels that size themselves to
// their captions, and the frame's position. Clicks on a label go through it.
void ApplyFormProperties(QWidget& form);

}  // namespace huepick
