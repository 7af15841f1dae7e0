// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The tests' pointer on sway: a virtual pointer device that moves and presses
// as a mouse would. It takes one command per line on descriptor 3 and answers
// "ok" on the same descriptor once the compositor has handled the command:
//   move X Y      the pointer to the pixel (X, Y) of the output layout
//   press CODE    a button, by its Linux event code (BTN_LEFT is 272)
//   release CODE
// Arguments: the width and height of the output layout.

#include <unistd.h>
#include <wayland-client.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "CommandLoop.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void Announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
               std::uint32_t /*version*/) {
  if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
    static_cast<Globals*>(data)->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

void Removed(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {Announced, Removed};

std::uint32_t NowMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

// Applies one command; false if it is not one.
bool Apply(zwlr_virtual_pointer_v1* pointer, const std::string& line, unsigned width,
           unsigned height) {
  unsigned x = 0;
  unsigned y = 0;
  unsigned code = 0;
  if (std::sscanf(line.c_str(), "move %u %u", &x, &y) == 2) {
    // To the pixel's centre: the compositor works the position out as x / width
    // times its own width in floating point, which can fall just short of x, and
    // then hands it on in 1/256ths without rounding, so aimed at its corner the
    // pointer can land in the pixel before.
    zwlr_virtual_pointer_v1_motion_absolute(pointer, NowMilliseconds(), 2 * x + 1, 2 * y + 1,
                                            2 * width, 2 * height);
  } else if (std::sscanf(line.c_str(), "press %u", &code) == 1) {
    zwlr_virtual_pointer_v1_button(pointer, NowMilliseconds(), code,
                                   WL_POINTER_BUTTON_STATE_PRESSED);
  } else if (std::sscanf(line.c_str(), "release %u", &code) == 1) {
    zwlr_virtual_pointer_v1_button(pointer, NowMilliseconds(), code,
                                   WL_POINTER_BUTTON_STATE_RELEASED);
  } else {
    return false;
  }
  zwlr_virtual_pointer_v1_frame(pointer);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LAYOUT_WIDTH LAYOUT_HEIGHT\n", argv[0]);
    return 2;
  }
  const auto width = static_cast<unsigned>(std::stoul(argv[1]));
  const auto height = static_cast<unsigned>(std::stoul(argv[2]));
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) {
    std::perror("no Wayland display");
    return 1;
  }
  Globals globals;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistryListener, &globals);
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) {
    std::fprintf(stderr, "the compositor offers no %s\n",
                 zwlr_virtual_pointer_manager_v1_interface.name);
    return 1;
  }
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, nullptr);
  if (wl_display_roundtrip(display) < 0 || !huepick::wayland::Reply("ready")) {
    return 1;
  }

  const bool served = huepick::wayland::ServeCommands([&](const std::string& line) {
    if (!Apply(pointer, line, width, height)) {
      std::fprintf(stderr, "unknown command: %s\n", line.c_str());
      return std::optional<std::string>();
    }
    // Handled by the compositor, and its wl_pointer events sent, once the
    // round trip is back.
    return wl_display_roundtrip(display) < 0 ? std::optional<std::string>()
                                             : std::optional<std::string>("ok");
  });
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return served ? 0 : 1;
}
