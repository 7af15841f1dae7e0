// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <initializer_list>

namespace huepick {

// Keeps a set of held buttons and keys in one byte: each enumerator's value is a bit position,
// which Bit turns into a mask for Include and Contains, so repeats and order make no difference to
// equality.
enum TShiftStateElement : std::uint8_t {
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble
};

// The mouse buttons and modifier keys held during a mouse event.
class TShiftState {
 public:
  constexpr TShiftState() = default;
  constexpr TShiftState(std::initializer_list<TShiftStateElement> elements) {
    for (const TShiftStateElement element : elements) {
      Include(element);
    }
  }

  constexpr void Include(TShiftStateElement element) { m_bits |= Bit(element); }
  [[nodiscard]] constexpr bool Contains(TShiftStateElement element) const {
    return (m_bits & Bit(element)) != 0;
  }

  friend constexpr bool operator==(TShiftState, TShiftState) = default;

 private:
  // ssDouble, 6, gives the mask 64; the byte has room for values up to 7.
  static constexpr std::uint8_t Bit(TShiftStateElement element) {
    return static_cast<std::uint8_t>(1U << element);
  }

  std::uint8_t m_bits = 0;
};

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

}  // namespace huepick
