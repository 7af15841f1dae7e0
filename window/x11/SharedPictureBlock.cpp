// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/SharedPictureBlock.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstdint>

#include "window/x11/Xcb.h"

namespace huepick {

std::unique_ptr<SharedPictureBlock> SharedPictureBlock::Attach(xcb_connection_t* connection,
                                                               std::size_t words) {
  const int id = shmget(IPC_PRIVATE, words * sizeof(std::uint32_t), IPC_CREAT | 0600);
  if (id < 0) {
    return nullptr;
  }
  void* address = shmat(id, nullptr, 0);
  // shmat's failure is the address -1.
  const bool mapped = reinterpret_cast<std::intptr_t>(address) != -1;
  const xcb_shm_seg_t segment = xcb_generate_id(connection);
  const XcbReply<xcb_generic_error_t> error =
      mapped ? Owned(xcb_request_check(
                   connection, xcb_shm_attach_checked(connection, segment, id, /*read_only=*/1)))
             : nullptr;
  // Marked for removal at once: the segment goes when both sides have let
  // go of it, however the program ends.
  shmctl(id, IPC_RMID, nullptr);
  if (!mapped) {
    return nullptr;
  }
  if (error) {
    shmdt(address);
    return nullptr;
  }
  return std::unique_ptr<SharedPictureBlock>(new SharedPictureBlock(connection, segment, address));
}

SharedPictureBlock::SharedPictureBlock(xcb_connection_t* connection, xcb_shm_seg_t segment,
                                       void* address)
    : m_connection(connection), m_segment(segment), m_words(static_cast<std::uint32_t*>(address)) {}

SharedPictureBlock::~SharedPictureBlock() {
  // The server has put the words on the screen before every return to the
  // event loop, so nothing of its reads is left in flight.
  xcb_shm_detach(m_connection, m_segment);
  xcb_flush(m_connection);
  shmdt(m_words);
}

}  // namespace huepick
