// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>

#include "core/TShiftState.h"

namespace huepick::testing {

// Turns fuzz bytes into event arguments. Past the end every read answers 0,
// so any input is a valid event sequence.
class EventReader {
 public:
  EventReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  [[nodiscard]] bool AtEnd() const { return m_offset >= m_size; }

  std::uint8_t Byte() { return m_offset < m_size ? m_data[m_offset++] : 0; }

  std::uint16_t Word() {
    const std::uint8_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8U));
  }

  std::int32_t Int32() {
    const std::uint32_t low = Word();
    return static_cast<std::int32_t>(low | (std::uint32_t{Word()} << 16U));
  }

  // A control side: mostly tiny (empty, one row, bars under six rows) or
  // moderate, sometimes at or past the largest picture, sometimes anything.
  int Size() {
    const std::uint8_t b = Byte();
    switch (b >> 6U) {
      case 0:
        return static_cast<int>(b & 7U);
      case 1:
        return 8 + Byte();
      case 2:
        return kLargeSides[b & 15U];
      default:
        return Word();
    }
  }

  // A position along a control side `extent` long: usually in -1..extent,
  // otherwise one of the far-off values a captured pointer can report.
  int Coordinate(int extent) {
    const std::uint8_t b = Byte();
    if (b < 160) {
      const std::int64_t span = std::int64_t{extent} + 2;
      return static_cast<int>(Word() % span - 1);
    }
    if ((b & 15U) == 15U) {
      return Int32();
    }
    const std::int64_t wide = extent;
    const std::array<std::int64_t, 15> special = {
        INT_MIN, INT_MIN + 1, -65536,   -32768, -2,    -1,          0,      wide - 1,
        wide,    wide + 1,    wide * 2, 32767,  32768, INT_MAX - 1, INT_MAX};
    const std::int64_t value = special[b & 15U];
    return static_cast<int>(value > INT_MAX ? INT_MAX : value);
  }

  // Any combination of the seven shift-state members.
  TShiftState Shift() {
    const std::uint8_t b = Byte();
    TShiftState shift;
    for (int element = ssShift; element <= ssDouble; ++element) {
      if ((b >> element) & 1U) {
        shift.Include(static_cast<TShiftStateElement>(element));
      }
    }
    return shift;
  }

  TMouseButton Button() { return static_cast<TMouseButton>(Byte() % 3); }

 private:
  static constexpr std::array<int, 16> kLargeSides = {
      255,   256,   1023,  1024,  4095,     4096,    8191,        16384,
      32766, 32767, 32768, 65535, 16777215, 1 << 30, INT_MAX - 1, INT_MAX};

  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_offset = 0;
};

}  // namespace huepick::testing
