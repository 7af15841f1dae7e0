// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/PixelBlock.h"

namespace huepick {

// A picture's words in a System V shared memory segment that the X server has
// attached (MIT-SHM), so it can put them on a window without a copy on our
// side. The server only reads it.
class SharedPictureBlock final : public PixelBlock {
 public:
  // A zero-filled block of `words` words, or null where the segment cannot be
  // had or the server cannot attach it (a server on another machine, for one).
  [[nodiscard]] static std::unique_ptr<SharedPictureBlock> Attach(xcb_connection_t* connection,
                                                                  std::size_t words);
  ~SharedPictureBlock() override;
  SharedPictureBlock(const SharedPictureBlock&) = delete;
  SharedPictureBlock& operator=(const SharedPictureBlock&) = delete;

  std::uint32_t* Words() override { return m_words; }
  [[nodiscard]] xcb_shm_seg_t Segment() const { return m_segment; }

 private:
  SharedPictureBlock(xcb_connection_t* connection, xcb_shm_seg_t segment, void* address);

  xcb_connection_t* m_connection;
  xcb_shm_seg_t m_segment;
  std::uint32_t* m_words;
};

}  // namespace huepick
