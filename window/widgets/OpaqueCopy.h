// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace huepick {

// Copies `area` of `picture` (32-bit words 0x00RRGGBB) into `target` at `to`,
// setting every word's top byte on the way. Qt's own blit of an RGB32 image
// copies the words unchanged, and a target with an alpha channel (Wayland's
// buffers, for one) takes the 0 as transparent. `target` is RGB32, ARGB32 or
// ARGB32 premultiplied, where 0xFFRRGGBB is the same opaque colour; the area
// is cut to both images.
void CopyOpaque(const QImage& picture, QRect area, QImage& target, QPoint to);

}  // namespace huepick
