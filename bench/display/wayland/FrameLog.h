// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Deadline.h"

namespace huepick::bench {

// The program's commits and what the compositor did with them, as the frame
// reporter loaded into the program (FrameReporter.cpp) writes them to a FIFO.
class FrameLog {
 public:
  // A commit and when it was first on the screen; ns of CLOCK_MONOTONIC.
  struct Frame {
    std::int64_t commitNs = 0;
    std::int64_t shownNs = 0;
  };

  // What tells that a commit is on the screen: the compositor's presentation
  // feedback, or the frame callback. sway 1.7 on its headless backend
  // (wlroots 0.15) reports frames discarded but never presented, most likely
  // as its backend tells of the presentation before the output counts the
  // commit it belongs to; it sends the frame callback once it has committed
  // the output with the frame.
  enum class Shown { kPresented, kFrameCallback };

  // Makes the FIFO at `path`, which anyone may write, and opens it.
  explicit FrameLog(std::string path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  [[nodiscard]] const std::string& Path() const { return m_path; }

  // The first commit after `afterNs` that damaged at least `area` pixels, and
  // the first presentation (or frame callback) of it or of a later commit (a
  // commit the next one replaces before it is shown is discarded). Throws if
  // none comes in time or the compositor cannot tell.
  Frame AwaitShown(std::int64_t afterNs, std::int64_t area, Shown shown,
                   const e2e::Deadline& deadline);

 private:
  std::string NextLine(const e2e::Deadline& deadline);

  std::string m_path;
  int m_fd = -1;
  std::string m_pending;
};

// Now, on the clock the compositor presents by.
std::int64_t MonotonicNs();

}  // namespace huepick::bench
