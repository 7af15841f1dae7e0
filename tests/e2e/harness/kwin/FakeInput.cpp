// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "FakeInput.h"

#include "EvdevButton.h"

namespace huepick::kwin {

FakeInput::FakeInput(const wayland::UnprivilegedUser& user,
                     const std::map<std::string, std::string>& environment,
                     const std::string& client, const e2e::DeviceScale& scale,
                     const std::string& logPath)
    : m_scale(scale),
      m_client(std::make_unique<wayland::CommandChannel>(user.Command(environment, {client}),
                                                         logPath, "input client", "ready")) {}

void FakeInput::MoveTo(Point layout) { MoveToFixed(256L * layout.x, 256L * layout.y); }

void FakeInput::MoveToDevice(Point device) {
  // A device pixel is denominator / numerator logical pixels wide; a quarter
  // into it, to the nearest 1/256th. KWin 5.27 rounds that to the nearest
  // whole logical pixel, which at 1 and 2 is the corner of the same device
  // pixel where one starts there (a centre would round to the next at 1).
  const auto quarter = [this](int d) {
    return ((4L * d + 1) * m_scale.denominator * 256 + 2L * m_scale.numerator) /
           (4L * m_scale.numerator);
  };
  MoveToFixed(quarter(device.x), quarter(device.y));
}

void FakeInput::MoveToFixed(long x, long y) {
  m_client->Expect("move " + std::to_string(x) + " " + std::to_string(y), "ok");
  m_position = {static_cast<int>(x / 256), static_cast<int>(y / 256)};
}

void FakeInput::Press(Button button) {
  m_client->Expect("press " + std::to_string(wayland::EvdevCode(button)), "ok");
}

void FakeInput::Release(Button button) {
  m_client->Expect("release " + std::to_string(wayland::EvdevCode(button)), "ok");
}

void FakeInput::Key(int code, bool pressed) {
  m_client->Expect("key " + std::to_string(code) + (pressed ? " 1" : " 0"), "ok");
}

void FakeInput::TapKey(int code, const std::vector<int>& modifiers) {
  for (const int modifier : modifiers) {
    Key(modifier, true);
  }
  Key(code, true);
  Key(code, false);
  for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
    Key(*modifier, false);
  }
}

}  // namespace huepick::kwin
