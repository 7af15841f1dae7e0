// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The tests' pointer and keyboard on KWin, through its fake input protocol:
// KWin turns what it sends into input on its seat, as from a physical device.
// It takes the pointer client's commands (InputCommands.h,
// tests/e2e/harness/wayland/PointerClient.cpp), and one more:
//   key CODE 1|0  a key pressed or released, by its Linux event code
// The connection stays open until descriptor 3 closes: KWin drops a press
// whose device goes before the release.
// Arguments: the width and height of the output layout in the steps that
// "move" counts; HUEPICK_LAYOUT_WIDTH: its width in logical pixels.

#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "InputCommands.h"
#include "fake-input-client-protocol.h"

namespace {

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t version) {
  if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
    *static_cast<org_kde_kwin_fake_input**>(data) = static_cast<org_kde_kwin_fake_input*>(
        wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
  }
}

void Removed(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {Announced, Removed};

// Applies one command; false if it is not one. `stepsPerPixel` steps of "move" make a logical
// pixel.
bool Apply(org_kde_kwin_fake_input* input, const std::string& line, unsigned stepsPerPixel) {
  unsigned x = 0;
  unsigned y = 0;
  unsigned code = 0;
  unsigned pressed = 0;
  if (std::sscanf(line.c_str(), "move %u %u", &x, &y) == 2) {
    // In 1/256ths of a logical pixel; the steps are chosen to divide one.
    org_kde_kwin_fake_input_pointer_motion_absolute(
        input, static_cast<wl_fixed_t>(x * 256 / stepsPerPixel),
        static_cast<wl_fixed_t>(y * 256 / stepsPerPixel));
  } else if (std::sscanf(line.c_str(), "press %u", &code) == 1) {
    org_kde_kwin_fake_input_button(input, code, WL_POINTER_BUTTON_STATE_PRESSED);
  } else if (std::sscanf(line.c_str(), "release %u", &code) == 1) {
    org_kde_kwin_fake_input_button(input, code, WL_POINTER_BUTTON_STATE_RELEASED);
  } else if (std::sscanf(line.c_str(), "key %u %u", &code, &pressed) == 2) {
    org_kde_kwin_fake_input_keyboard_key(
        input, code, pressed != 0 ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const char* layoutWidth = std::getenv("HUEPICK_LAYOUT_WIDTH");
  if (argc != 3 || layoutWidth == nullptr) {
    std::fprintf(stderr, "usage: HUEPICK_LAYOUT_WIDTH=W %s WIDTH_STEPS HEIGHT_STEPS\n", argv[0]);
    return 2;
  }
  const auto stepsPerPixel = static_cast<unsigned>(std::stoul(argv[1]) / std::stoul(layoutWidth));
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::perror("no Wayland display");
    return 1;
  }
  org_kde_kwin_fake_input* input = nullptr;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &input);
  wl_display_roundtrip(display);
  if (input == nullptr) {
    std::fprintf(stderr, "the compositor offers no %s of version 4\n",
                 org_kde_kwin_fake_input_interface.name);
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(input, "huepick tests", "end-to-end tests");
  const int status = huepick::wayland::ServeCommands(
      display, [&](const std::string& line) { return Apply(input, line, stepsPerPixel); });
  org_kde_kwin_fake_input_destroy(input);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return status;
}
