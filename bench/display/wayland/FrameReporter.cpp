// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Loaded into the program by make bench-display on Wayland (LD_PRELOAD): it
// asks the compositor for presentation feedback on every surface commit and
// writes to the FIFO that HUEPICK_BENCH_FRAMES names one line for each commit
// and one for what became of it, times in ns of CLOCK_MONOTONIC:
//   commit SEQ TIME AREA   (AREA: pixels damaged on the surface since its last commit)
//   presented SEQ TIME
//   discarded SEQ
//   done SEQ TIME          (the commit's frame callback came)
// Every request of the program passes through wl_proxy_marshal_flags, which
// this library takes the place of and hands on unchanged; wl_display_connect
// tells it the program's connection.

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "presentation-time-client-protocol.h"

namespace {

// wl_surface's requests.
constexpr std::uint32_t kDamage = 2;
constexpr std::uint32_t kCommit = 6;
constexpr std::uint32_t kDamageBuffer = 9;
constexpr std::int64_t kNsPerSecond = 1'000'000'000;

using Connect = wl_display* (*)(const char*);
using MarshalArray = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, std::uint32_t,
                                   std::uint32_t, wl_argument*);

std::int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * kNsPerSecond + now.tv_nsec;
}

class Reporter {
 public:
  static Reporter& Get() {
    static Reporter reporter;
    return reporter;
  }

  MarshalArray Forward() const { return m_forward; }
  // The program's connection, where the feedback is asked for.
  void Connected(wl_display* display) {
    const std::lock_guard lock(m_binding);
    m_display = display;
  }

  void Damaged(wl_proxy* surface, std::int32_t width, std::int32_t height) {
    // Qt damages "everything" with the largest int32 sides.
    constexpr std::int64_t kSide = 1 << 16;
    const std::lock_guard lock(m_mutex);
    m_damage[surface] +=
        std::clamp<std::int64_t>(width, 0, kSide) * std::clamp<std::int64_t>(height, 0, kSide);
  }

  // Before the commit goes out, so the feedback belongs to it.
  void Committing(wl_proxy* surface) {
    wl_event_queue* queue = Queue();
    std::int64_t area = 0;
    std::uint64_t seq = 0;
    {
      const std::lock_guard lock(m_mutex);
      area = m_damage[surface];
      m_damage[surface] = 0;
      seq = ++m_commits;
    }
    if (queue != nullptr) {
      // Both asked for on our queue.
      auto* wrapper = static_cast<wl_surface*>(wl_proxy_create_wrapper(surface));
      wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), queue);
      if (m_presentation != nullptr) {
        struct wp_presentation_feedback* feedback =
            wp_presentation_feedback(m_presentation, wrapper);
        wp_presentation_feedback_add_listener(feedback, &kFeedbackListener, new std::uint64_t(seq));
      }
      wl_callback_add_listener(wl_surface_frame(wrapper), &kFrameListener, new std::uint64_t(seq));
      wl_proxy_wrapper_destroy(wrapper);
    }
    Write("commit %" PRIu64 " %" PRId64 " %" PRId64 "\n", seq, NowNs(), area);
  }

 private:
  Reporter()
      : m_forward(
            reinterpret_cast<MarshalArray>(dlsym(RTLD_NEXT, "wl_proxy_marshal_array_flags"))) {
    const char* path = std::getenv("HUEPICK_BENCH_FRAMES");
    m_fd = path != nullptr ? open(path, O_WRONLY | O_CLOEXEC) : -1;
  }

  __attribute__((format(printf, 2, 3))) void Write(const char* format, ...) const {
    char line[128];
    va_list list;
    va_start(list, format);
    const int length = std::vsnprintf(line, sizeof line, format, list);
    va_end(list);
    // One write of less than PIPE_BUF: lines from both threads stay whole.
    if (m_fd >= 0 && write(m_fd, line, static_cast<std::size_t>(length)) != length) {
      std::perror("HUEPICK_BENCH_FRAMES");
    }
  }

  // A queue of our own, made on first use and dispatched by a thread of our
  // own, so the program's queues never see its events; wp_presentation is
  // bound on it where the compositor offers it.
  wl_event_queue* Queue() {
    const std::lock_guard lock(m_binding);
    if (m_display == nullptr || m_queue != nullptr) {
      return m_queue;
    }
    m_queue = wl_display_create_queue(m_display);
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(m_display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), m_queue);
    wl_registry* registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_registry_add_listener(registry, &kRegistryListener, this);
    wl_display_roundtrip_queue(m_display, m_queue);
    if (m_presentation != nullptr) {
      wp_presentation_add_listener(m_presentation, &kPresentationListener, this);
      wl_display_roundtrip_queue(m_display, m_queue);
    } else {
      Write("nopresentation\n");
    }
    std::thread([this] { Dispatch(); }).detach();
    return m_queue;
  }

  void Dispatch() {
    for (;;) {
      while (wl_display_prepare_read_queue(m_display, m_queue) != 0) {
        wl_display_dispatch_queue_pending(m_display, m_queue);
      }
      wl_display_flush(m_display);
      pollfd ready{wl_display_get_fd(m_display), POLLIN, 0};
      if (poll(&ready, 1, -1) <= 0 || wl_display_read_events(m_display) < 0) {
        return;
      }
      wl_display_dispatch_queue_pending(m_display, m_queue);
    }
  }

  static void Announced(void* data, wl_registry* registry, std::uint32_t name,
                        const char* interface, std::uint32_t /*version*/) {
    if (std::strcmp(interface, wp_presentation_interface.name) == 0) {
      static_cast<Reporter*>(data)->m_presentation = static_cast<wp_presentation*>(
          wl_registry_bind(registry, name, &wp_presentation_interface, 1));
    }
  }
  static void Removed(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}
  static void Clock(void* data, wp_presentation* /*presentation*/, std::uint32_t clock) {
    static_cast<Reporter*>(data)->Write("clock %u\n", clock);
  }
  static void SyncOutput(void* /*data*/, struct wp_presentation_feedback* /*feedback*/,
                         wl_output* /*output*/) {}
  static void Presented(void* data, struct wp_presentation_feedback* feedback,
                        std::uint32_t secondsHigh, std::uint32_t secondsLow, std::uint32_t ns,
                        std::uint32_t /*refresh*/, std::uint32_t /*seqHigh*/,
                        std::uint32_t /*seqLow*/, std::uint32_t /*flags*/) {
    const auto seconds =
        static_cast<std::int64_t>((std::uint64_t{secondsHigh} << 32U) | secondsLow);
    const std::int64_t time = seconds * kNsPerSecond + ns;
    Get().Write("presented %" PRIu64 " %" PRId64 "\n", TakeSeq(data), time);
    wp_presentation_feedback_destroy(feedback);
  }
  static void Discarded(void* data, struct wp_presentation_feedback* feedback) {
    Get().Write("discarded %" PRIu64 "\n", TakeSeq(data));
    wp_presentation_feedback_destroy(feedback);
  }
  // When the frame callback comes: where the compositor's feedback never says
  // "presented", this is the time nearest to it.
  static void Done(void* data, wl_callback* callback, std::uint32_t /*time*/) {
    Get().Write("done %" PRIu64 " %" PRId64 "\n", TakeSeq(data), NowNs());
    wl_callback_destroy(callback);
  }
  // Each listener's data is the commit's number, its own copy.
  static std::uint64_t TakeSeq(void* data) {
    const std::unique_ptr<std::uint64_t> seq(static_cast<std::uint64_t*>(data));
    return *seq;
  }

  static constexpr wl_registry_listener kRegistryListener = {Announced, Removed};
  static constexpr wp_presentation_listener kPresentationListener = {Clock};
  static constexpr wl_callback_listener kFrameListener = {Done};
  static constexpr wp_presentation_feedback_listener kFeedbackListener = {SyncOutput, Presented,
                                                                          Discarded};

  MarshalArray m_forward;
  int m_fd = -1;
  std::mutex m_mutex;
  std::map<wl_proxy*, std::int64_t> m_damage;
  std::uint64_t m_commits = 0;
  std::mutex m_binding;
  wl_display* m_display = nullptr;
  wl_event_queue* m_queue = nullptr;
  wp_presentation* m_presentation = nullptr;
};

// The arguments as libwayland reads them for the request's signature.
std::vector<wl_argument> Arguments(const char* signature, va_list list) {
  std::vector<wl_argument> arguments;
  for (const char* type = signature; *type != '\0'; ++type) {
    wl_argument argument{};
    switch (*type) {
      case 'i':
      case 'f':
      case 'h':
        argument.i = va_arg(list, std::int32_t);
        break;
      case 'u':
        argument.u = va_arg(list, std::uint32_t);
        break;
      case 's':
        argument.s = va_arg(list, const char*);
        break;
      case 'o':
      case 'n':
        argument.o = va_arg(list, wl_object*);
        break;
      case 'a':
        argument.a = va_arg(list, wl_array*);
        break;
      default:  // a version or '?'
        continue;
    }
    arguments.push_back(argument);
  }
  return arguments;
}

// libwayland's own layout: a proxy starts with its object, whose first member
// is the interface.
const wl_interface* InterfaceOf(wl_proxy* proxy) {
  return *reinterpret_cast<const wl_interface* const*>(proxy);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) wl_proxy* wl_proxy_marshal_flags(
    wl_proxy* proxy, std::uint32_t opcode, const wl_interface* interface, std::uint32_t version,
    std::uint32_t flags, ...) {
  const wl_interface* own = InterfaceOf(proxy);
  va_list list;
  va_start(list, flags);
  std::vector<wl_argument> arguments = Arguments(own->methods[opcode].signature, list);
  va_end(list);
  Reporter& reporter = Reporter::Get();
  if (std::strcmp(own->name, "wl_surface") == 0) {
    if (opcode == kDamage || opcode == kDamageBuffer) {
      reporter.Damaged(proxy, arguments[2].i, arguments[3].i);
    } else if (opcode == kCommit) {
      reporter.Committing(proxy);
    }
  }
  return reporter.Forward()(proxy, opcode, interface, version, flags, arguments.data());
}

extern "C" __attribute__((visibility("default"))) wl_display* wl_display_connect(const char* name) {
  static const auto connect = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "wl_display_connect"));
  wl_display* display = connect(name);
  Reporter::Get().Connected(display);
  return display;
}
