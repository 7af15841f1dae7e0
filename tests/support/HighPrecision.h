// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A real number in MPFR at 256 bits, with the few operations the colour
// models need, each correctly rounded.

#include <mpfr.h>

#include <string>

namespace huepick::testing {

class Real {
 public:
  static constexpr mpfr_prec_t kBits = 256;

  Real() {
    mpfr_init2(m_value, kBits);
    mpfr_set_zero(m_value, 1);
  }
  Real(long value) : Real() { mpfr_set_si(m_value, value, MPFR_RNDN); }  // NOLINT(*-explicit-*)
  Real(int value) : Real(static_cast<long>(value)) {}                    // NOLINT(*-explicit-*)
  // A decimal, as written: "52.2345".
  explicit Real(const std::string& decimal) : Real() {
    mpfr_set_str(m_value, decimal.c_str(), 10, MPFR_RNDN);
  }
  Real(const Real& other) : Real() { mpfr_set(m_value, other.m_value, MPFR_RNDN); }
  Real& operator=(const Real& other) {
    mpfr_set(m_value, other.m_value, MPFR_RNDN);
    return *this;
  }
  ~Real() { mpfr_clear(m_value); }

  friend Real operator+(const Real& a, const Real& b) { return Apply(mpfr_add, a, b); }
  friend Real operator-(const Real& a, const Real& b) { return Apply(mpfr_sub, a, b); }
  friend Real operator*(const Real& a, const Real& b) { return Apply(mpfr_mul, a, b); }
  friend Real operator/(const Real& a, const Real& b) { return Apply(mpfr_div, a, b); }
  friend Real operator-(const Real& a) { return Real(0) - a; }
  friend bool operator<(const Real& a, const Real& b) { return mpfr_less_p(a.m_value, b.m_value); }
  friend bool operator<=(const Real& a, const Real& b) {
    return mpfr_lessequal_p(a.m_value, b.m_value);
  }
  friend bool operator>(const Real& a, const Real& b) { return b < a; }
  friend bool operator>=(const Real& a, const Real& b) { return b <= a; }

  friend Real Pow(const Real& a, const Real& b) { return Apply(mpfr_pow, a, b); }
  friend Real Atan2(const Real& y, const Real& x) { return Apply(mpfr_atan2, y, x); }
  friend Real Cbrt(const Real& a) { return Apply(mpfr_cbrt, a); }
  friend Real Sqrt(const Real& a) { return Apply(mpfr_sqrt, a); }
  friend Real Abs(const Real& a) { return Apply(mpfr_abs, a); }
  friend Real Floor(const Real& a) { return Apply(mpfr_rint_floor, a); }
  friend Real CosDegrees(const Real& a) { return Apply(mpfr_cos, a * Pi() / 180); }
  friend Real SinDegrees(const Real& a) { return Apply(mpfr_sin, a * Pi() / 180); }

  static Real Pi() {
    Real pi;
    mpfr_const_pi(pi.m_value, MPFR_RNDN);
    return pi;
  }

  [[nodiscard]] long ToLong() const { return mpfr_get_si(m_value, MPFR_RNDN); }
  [[nodiscard]] double ToDouble() const { return mpfr_get_d(m_value, MPFR_RNDN); }

 private:
  template <typename Operation>
  static Real Apply(Operation operation, const Real& a, const Real& b) {
    Real result;
    operation(result.m_value, a.m_value, b.m_value, MPFR_RNDN);
    return result;
  }
  template <typename Operation>
  static Real Apply(Operation operation, const Real& a) {
    Real result;
    operation(result.m_value, a.m_value, MPFR_RNDN);
    return result;
  }

  mpfr_t m_value;
};

}  // namespace huepick::testing
