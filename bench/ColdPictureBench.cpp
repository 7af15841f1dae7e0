// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// The painter as it runs in the program on X11: between two paintings the X
// server reads the whole picture and writes as much into its framebuffer,
// which leaves neither the cache nor the page tables' entries for the picture
// warm. BM_DrawColImgCold/1 does that work (untimed) before each painting on
// the painter's own core, /2 on another core, as the X server does; /0 does
// not. The picture lies in 4 KiB pages, or in transparent huge pages with /1
// as the third argument (madvise, where the kernel grants them).

#include <pthread.h>
#include <sched.h>
#include <sys/mman.h>

#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchPlatform.h"
#include "DrawColImgBench.h"
#include "core/PixelBlock.h"
#include "core/Unit1.h"

namespace huepick::bench {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20U;

// Zero-filled words on pages of their own, aligned for huge pages.
class MappedBlock final : public PixelBlock {
 public:
  MappedBlock(std::size_t words, bool huge) : m_bytes(words * sizeof(std::uint32_t) + kHugePage) {
    m_base = mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m_base == MAP_FAILED) {
      throw std::bad_alloc();
    }
    void* aligned = m_base;
    std::size_t space = m_bytes;
    std::align(kHugePage, words * sizeof(std::uint32_t), aligned, space);
    m_words = static_cast<std::uint32_t*>(aligned);
    if (huge) {
      madvise(m_words, words * sizeof(std::uint32_t), MADV_HUGEPAGE);
    }
  }
  ~MappedBlock() override { munmap(m_base, m_bytes); }
  MappedBlock(const MappedBlock&) = delete;
  MappedBlock& operator=(const MappedBlock&) = delete;

  std::uint32_t* Words() override { return m_words; }

 private:
  std::size_t m_bytes;
  void* m_base = nullptr;
  std::uint32_t* m_words = nullptr;
};

// Runs jobs one at a time on a thread of its own, on a core other than the
// caller's; both stay on their cores until it goes.
class OtherCore {
 public:
  // Nothing where the process may run on one core only.
  static std::unique_ptr<OtherCore> Make() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
      return nullptr;
    }
    const int here = sched_getcpu();
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (cpu != here && CPU_ISSET(cpu, &allowed)) {
        return std::unique_ptr<OtherCore>(new OtherCore(allowed, here, cpu));
      }
    }
    return nullptr;
  }
  ~OtherCore() {
    Run({});
    m_thread.join();
    sched_setaffinity(0, sizeof m_allowed, &m_allowed);
  }
  OtherCore(const OtherCore&) = delete;
  OtherCore& operator=(const OtherCore&) = delete;

  // Runs `job` there and returns once it is done; an empty job ends the thread.
  void Run(std::function<void()> job) {
    std::unique_lock lock(m_mutex);
    m_job = std::move(job);
    m_pending = true;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !m_pending; });
  }

 private:
  OtherCore(const cpu_set_t& allowed, int here, int there) : m_allowed(allowed) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(here, &one);
    sched_setaffinity(0, sizeof one, &one);
    m_thread = std::thread([this, there] {
      cpu_set_t core;
      CPU_ZERO(&core);
      CPU_SET(there, &core);
      pthread_setaffinity_np(pthread_self(), sizeof core, &core);
      for (;;) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_pending; });
        const bool last = !m_job;
        if (m_job) {
          m_job();
        }
        m_pending = false;
        m_changed.notify_all();
        if (last) {
          return;
        }
      }
    });
  }

  cpu_set_t m_allowed;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::function<void()> m_job;
  bool m_pending = false;
  std::thread m_thread;
};

void BM_DrawColImgCold(benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const auto height = static_cast<int>(state.range(1));
  const auto cold = state.range(2);
  const bool huge = state.range(3) != 0;
  std::unique_ptr<OtherCore> other;
  if (cold == 2 && !(other = OtherCore::Make())) {
    state.SkipWithError("the copy on another core needs a second core");
    return;
  }
  BenchPlatform platform({41, 256}, {width, height});
  platform.ColImgPicture().SetBlockMaker(
      [huge](std::size_t words) { return std::make_unique<MappedBlock>(words, huge); });
  TMain main(platform);
  main.DrawColImg(DragHue(0));
  const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(width) * height;
  std::vector<std::uint8_t> framebuffer(bytes);
  std::int64_t step = 1;
  for (auto _ : state) {
    if (cold != 0) {
      state.PauseTiming();
      const auto copy = [&] {
        std::memcpy(framebuffer.data(), platform.ColImgPicture().Bits(), bytes);
      };
      other ? other->Run(copy) : copy();
      state.ResumeTiming();
    }
    main.DrawColImg(DragHue(step++));
    benchmark::ClobberMemory();
  }
  const char* const copies[] = {"warm", "cold", "read on another core"};
  state.SetLabel(std::string(copies[cold]) + (huge ? ", huge pages" : ", 4 KiB pages"));
}

BENCHMARK(BM_DrawColImgCold)
    ->ArgsProduct({{3759}, {2089}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace huepick::bench
