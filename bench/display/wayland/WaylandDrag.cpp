// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "WaylandDrag.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "Deadline.h"
#include "HueRows.h"
#include "PickerLayout.h"

namespace huepick::bench {
namespace {

constexpr double kNsPerMs = 1e6;

e2e::Point SquareCorner(const e2e::Rect& client) {
  const e2e::Rect square = e2e::PickerLayout{client.Extent()}.ColImg();
  return client.TopLeft() + square.At(square.width - 1, 0);
}

}  // namespace

std::map<std::string, std::string> FrameReporterEnvironment(
    const wayland::PrivateDirectory& directory, const FrameLog& frames) {
  return {{"LD_PRELOAD", directory.Install(HUEPICK_FRAME_REPORTER, "frame-reporter.so")},
          {"HUEPICK_BENCH_FRAMES", frames.Path()}};
}

void AwaitMaximised(const std::function<bool()>& maximised,
                    const std::function<e2e::Rect()>& client) {
  const bool filled = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    return maximised() && client().width > k4KOutput.width * 9 / 10;
  });
  if (!filled) {
    throw std::runtime_error("the maximised window does not fill the output");
  }
}

DragFigures DragOnWaylandDesktop(const WaylandDesktop& desktop, FrameLog& frames, int moves) {
  // The compositor says where the window goes a while before it shows it
  // there, and the pointer must move over it once it is there: wait for the
  // first hue's square where the compositor says the window is.
  e2e::Rect client;
  const bool settled = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    client = desktop.clientArea();
    return desktop.pixelAt(SquareCorner(client)) ==
           HueRows(e2e::PickerLayout{client.Extent()}).Corner(0);
  });
  if (!settled) {
    throw std::runtime_error("the square does not show the first hue");
  }
  const e2e::PickerLayout layout{client.Extent()};
  const HueRows rows(layout);
  const e2e::Rect bar = layout.HueImg();
  const e2e::Rect square = layout.ColImg();
  // A commit of the square damages all of it, one of the label or the swatches far less.
  const std::int64_t squareArea = std::int64_t{square.width} * square.height / 2;
  const auto onBar = [&](int row) { return client.TopLeft() + bar.At(bar.width / 2, row); };
  const auto awaitShown = [&](std::int64_t sent) {
    return frames.AwaitShown(sent, squareArea, desktop.shown, e2e::Deadline(e2e::kDefaultWait));
  };

  // The press may paint the square or not (the hue may not change); one move
  // more, unmeasured, certainly does.
  int row = 0;
  desktop.moveTo(onBar(row));
  desktop.button(e2e::Button::Left, true);
  row = rows.Next(row);
  std::int64_t sent = MonotonicNs();
  desktop.moveTo(onBar(row));
  awaitShown(sent);

  DragFigures figures{client.Extent(), square.Extent(), moves, {}, {}, {}, {}};
  const CpuTime programStart = ProcessCpuTime(desktop.program);
  const CpuTime serverStart = ProcessCpuTime(desktop.server);
  // Each move waits a while after the last frame, at random up to one
  // refresh: a hand moves at any point of the output's cycle, not just
  // after a frame, when the next one is a whole refresh away.
  std::mt19937 random(1);
  std::uniform_int_distribution<int> phaseUs(0, 1'000'000 / desktop.refreshHz);
  for (int move = 0; move < moves; ++move) {
    row = rows.Next(row);
    std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
    sent = MonotonicNs();
    desktop.moveTo(onBar(row));
    const FrameLog::Frame frame = awaitShown(sent);
    figures.commitMs.push_back(static_cast<double>(frame.commitNs - sent) / kNsPerMs);
    figures.latenciesMs.push_back(static_cast<double>(frame.shownNs - sent) / kNsPerMs);
  }
  figures.programCpu = ProcessCpuTime(desktop.program) - programStart;
  figures.serverCpu = ProcessCpuTime(desktop.server) - serverStart;
  desktop.button(e2e::Button::Left, false);
  // The last move's square, as the output shows it.
  if (desktop.pixelAt(SquareCorner(client)) != rows.Corner(row)) {
    throw std::runtime_error("the square does not show bar row " + std::to_string(row));
  }
  return figures;
}

}  // namespace huepick::bench
