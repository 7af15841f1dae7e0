// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <thread>

namespace huepick::e2e {

// A point in time by which a wait gives up. Waits poll for the state they
// need; the short pause between polls only keeps them from spinning.
class Deadline {
 public:
  using Clock = std::chrono::steady_clock;

  explicit Deadline(std::chrono::milliseconds budget) : m_end(Clock::now() + budget) {}

  [[nodiscard]] bool Passed() const { return Clock::now() >= m_end; }

  [[nodiscard]] std::chrono::milliseconds Left() const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_end - Clock::now());
    return left.count() > 0 ? left : std::chrono::milliseconds{0};
  }

  // Polls `done` until it holds or the deadline passes; true if it held.
  template <typename Predicate>
  bool Await(Predicate done) const {
    for (;;) {
      if (done()) {
        return true;
      }
      if (Passed()) {
        return false;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
  }

 private:
  static constexpr std::chrono::milliseconds kPollInterval{10};

  Clock::time_point m_end;
};

// Generous: the budget only runs out when something is wrong.
inline constexpr std::chrono::milliseconds kDefaultWait{15000};

}  // namespace huepick::e2e
