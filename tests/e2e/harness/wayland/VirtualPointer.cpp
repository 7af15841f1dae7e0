// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "VirtualPointer.h"

#include "EvdevButton.h"

namespace huepick::wayland {

VirtualPointer::VirtualPointer(const UnprivilegedUser& user,
                               const std::map<std::string, std::string>& environment,
                               const std::string& client, Size layout,
                               const e2e::DeviceScale& scale, const std::string& logPath)
    : m_scale(scale),
      // Positions go in steps of 1 / (2 x numerator) logical pixel, which hit
      // whole logical pixels and the centres of device pixels alike.
      m_client(std::make_unique<CommandChannel>(
          user.Command(environment, {client, std::to_string(layout.width * StepsPerPixel()),
                                     std::to_string(layout.height * StepsPerPixel())}),
          logPath, "pointer client", "ready")) {}

void VirtualPointer::MoveTo(Point layout) {
  MoveToSteps(layout.x * StepsPerPixel(), layout.y * StepsPerPixel());
}

void VirtualPointer::MoveToDevice(Point device) {
  // A device pixel is denominator / numerator logical pixels wide.
  MoveToSteps((2 * device.x + 1) * m_scale.denominator, (2 * device.y + 1) * m_scale.denominator);
}

void VirtualPointer::MoveToSteps(int x, int y) {
  m_client->Expect("move " + std::to_string(x) + " " + std::to_string(y), "ok");
  m_position = {x / StepsPerPixel(), y / StepsPerPixel()};
}

void VirtualPointer::Press(Button button) {
  m_client->Expect("press " + std::to_string(EvdevCode(button)), "ok");
}

void VirtualPointer::Release(Button button) {
  m_client->Expect("release " + std::to_string(EvdevCode(button)), "ok");
}

void VirtualPointer::Click(Point layout, Button button) {
  MoveTo(layout);
  Press(button);
  Release(button);
}

}  // namespace huepick::wayland
