// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "FrameLog.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>

namespace huepick::bench {

std::int64_t MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  constexpr std::int64_t kNsPerSecond = 1'000'000'000;
  return now.tv_sec * kNsPerSecond + now.tv_nsec;
}

FrameLog::FrameLog(std::string path) : m_path(std::move(path)) {
  if (mkfifo(m_path.c_str(), 0666) != 0 || chmod(m_path.c_str(), 0666) != 0) {
    throw std::system_error(errno, std::generic_category(), "mkfifo " + m_path);
  }
  // Open before the writer comes, which waits for a reader.
  m_fd = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (m_fd < 0) {
    throw std::system_error(errno, std::generic_category(), "open " + m_path);
  }
}

FrameLog::~FrameLog() { close(m_fd); }

std::string FrameLog::NextLine(const e2e::Deadline& deadline) {
  for (;;) {
    if (const auto end = m_pending.find('\n'); end != std::string::npos) {
      std::string line = m_pending.substr(0, end);
      m_pending.erase(0, end + 1);
      return line;
    }
    char buffer[4096];
    const ssize_t got = read(m_fd, buffer, sizeof buffer);
    if (got > 0) {
      m_pending.append(buffer, static_cast<std::size_t>(got));
      continue;
    }
    if (got < 0 && errno != EAGAIN) {
      throw std::system_error(errno, std::generic_category(), "read " + m_path);
    }
    if (deadline.Passed()) {
      throw std::runtime_error("no frame came in time from the program's frame reporter");
    }
    // Before the program opens the FIFO, and after it has closed it, poll
    // reports nothing, or a hang-up, at once: wait the deadline out then.
    pollfd ready{m_fd, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(deadline.Left().count()) + 1) > 0 &&
        (ready.revents & POLLIN) == 0) {
      throw std::runtime_error("the program closed its frame reporter's FIFO");
    }
  }
}

FrameLog::Frame FrameLog::AwaitShown(std::int64_t afterNs, std::int64_t area, Shown shown,
                                     const e2e::Deadline& deadline) {
  unsigned long long wanted = 0;
  Frame frame;
  for (;;) {
    const std::string line = NextLine(deadline);
    unsigned long long seq = 0;
    long long time = 0;
    long long damaged = 0;
    unsigned clock = 0;
    if (std::sscanf(line.c_str(), "commit %llu %lld %lld", &seq, &time, &damaged) == 3) {
      if (wanted == 0 && time > afterNs && damaged >= area) {
        wanted = seq;
        frame.commitNs = time;
      }
    } else if (std::sscanf(line.c_str(),
                           shown == Shown::kPresented ? "presented %llu %lld" : "done %llu %lld",
                           &seq, &time) == 2) {
      if (wanted != 0 && seq >= wanted) {
        frame.shownNs = time;
        return frame;
      }
    } else if (std::sscanf(line.c_str(), "clock %u", &clock) == 1) {
      if (clock != CLOCK_MONOTONIC) {
        throw std::runtime_error("the compositor presents by clock " + std::to_string(clock) +
                                 ", not CLOCK_MONOTONIC");
      }
    } else if (line == "nopresentation" && shown == Shown::kPresented) {
      throw std::runtime_error("the compositor offers no wp_presentation");
    }
  }
}

}  // namespace huepick::bench
