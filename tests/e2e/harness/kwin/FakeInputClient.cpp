// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The tests' pointer and keyboard on KWin, through its fake input protocol:
// KWin turns what it sends into input on its seat, as from a physical device.
// It takes one command a line on descriptor 3 and answers "ok" once KWin has
// handled it:
//   move X Y      the pointer to (X, Y) of the layout, in 1/256ths of a pixel
//   press CODE    a button, by its Linux event code (BTN_LEFT is 272)
//   release CODE
//   key CODE 1|0  a key pressed or released, by its Linux event code

#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "CommandLoop.h"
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

// Applies one command; false if it is not one.
bool Apply(org_kde_kwin_fake_input* input, const std::string& line) {
  unsigned x = 0;
  unsigned y = 0;
  unsigned code = 0;
  unsigned pressed = 0;
  if (std::sscanf(line.c_str(), "move %u %u", &x, &y) == 2) {
    org_kde_kwin_fake_input_pointer_motion_absolute(input, static_cast<wl_fixed_t>(x),
                                                    static_cast<wl_fixed_t>(y));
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
  if (argc != 1) {
    std::fprintf(stderr, "usage: %s\n", argv[0]);
    return 2;
  }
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
  if (wl_display_roundtrip(display) < 0 || !huepick::wayland::Reply("ready")) {
    return 1;
  }
  // The connection stays open until the tests close the channel: KWin drops a
  // press whose device goes before its release.
  const bool served = huepick::wayland::ServeCommands([&](const std::string& line) {
    if (!Apply(input, line)) {
      std::fprintf(stderr, "unknown command: %s\n", line.c_str());
      return std::optional<std::string>();
    }
    return wl_display_roundtrip(display) < 0 ? std::optional<std::string>()
                                             : std::optional<std::string>("ok");
  });
  org_kde_kwin_fake_input_destroy(input);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return served ? 0 : 1;
}
