// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace huepick {

// Frees what xcb hands over from malloc: its replies and its errors.
struct XcbFree {
  void operator()(void* reply) const { std::free(reply); }  // NOLINT: xcb's replies are malloc'd
};

// A reply or an error of xcb's, owned; null where the request failed.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, XcbFree>;

template <typename Reply>
[[nodiscard]] XcbReply<Reply> Owned(Reply* reply) {
  return XcbReply<Reply>(reply);
}

// Qt's own connection to the X server, or null where the platform is not X11.
[[nodiscard]] xcb_connection_t* QtXcbConnection();

// The type of `visual` among `screen`'s visuals of `depth`, or null.
[[nodiscard]] const xcb_visualtype_t* VisualOf(const xcb_screen_t& screen, std::uint8_t depth,
                                               xcb_visualid_t visual);

// How the server lays out a pixel of `depth` in an image, or null.
[[nodiscard]] const xcb_format_t* PixmapFormatOf(const xcb_setup_t& setup, std::uint8_t depth);

}  // namespace huepick
