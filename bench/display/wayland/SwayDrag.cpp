// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "SwayDrag.h"

#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

#include "Deadline.h"
#include "FrameLog.h"
#include "HueRows.h"
#include "PickerLayout.h"
#include "WaylandSession.h"

namespace huepick::bench {
namespace {

constexpr double kNsPerMs = 1e6;

// Tiled, the window fills the output less sway's borders.
void Tile(wayland::WaylandSession& session) {
  if (!session.Compositor().CommandView(session.Window(), "floating disable")) {
    throw std::runtime_error("sway did not tile the window");
  }
  const bool filled = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    return session.Window().client.width > kSwayOutput.width * 9 / 10;
  });
  if (!filled) {
    throw std::runtime_error("the tiled window does not fill the output");
  }
}

}  // namespace

DragFigures DragOnSway(const std::string& artifacts, bool tiled, int moves) {
  wayland::WaylandSession session(artifacts, e2e::kUnscaled, kSwayOutput, kSwayRefreshHz);
  FrameLog frames(session.Directory().File("frames"));
  session.AddProgramEnvironment(
      {{"LD_PRELOAD", session.Directory().Install(HUEPICK_FRAME_REPORTER, "frame-reporter.so")},
       {"HUEPICK_BENCH_FRAMES", frames.Path()}});
  session.StartProgram();
  if (tiled) {
    Tile(session);
  }
  // sway says where the window goes a while before it shows it there, and the
  // pointer must move over it once it is there: wait for the first hue's
  // square where sway says the window is.
  e2e::Rect client;
  const auto cornerOf = [](const e2e::Rect& area) {
    const e2e::Rect square = e2e::PickerLayout{area.Extent()}.ColImg();
    return area.TopLeft() + square.At(square.width - 1, 0);
  };
  const auto cornerShows = [&](TColor colour) {
    const e2e::Point corner = cornerOf(client);
    return session.Capture({corner.x, corner.y, 1, 1}).At({0, 0}) == colour;
  };
  const bool settled = e2e::Deadline(e2e::kDefaultWait).Await([&] {
    client = session.Window().client;
    return cornerShows(HueRows(e2e::PickerLayout{client.Extent()}).Corner(0));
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

  // The press may paint the square or not (the hue may not change); one move
  // more, unmeasured, certainly does.
  int row = 0;
  session.Mouse().MoveTo(onBar(row));
  session.Mouse().Press(e2e::Button::Left);
  row = rows.Next(row);
  std::int64_t sent = MonotonicNs();
  session.Mouse().MoveTo(onBar(row));
  frames.AwaitPresented(sent, squareArea, e2e::Deadline(e2e::kDefaultWait));

  DragFigures figures{client.Extent(), square.Extent(), moves, {}, {}, {}, {}};
  const pid_t program = session.Program().Pid();
  const pid_t server = session.Compositor().Pid();
  const CpuTime programStart = ProcessCpuTime(program);
  const CpuTime serverStart = ProcessCpuTime(server);
  // Each move waits a while after the last frame, at random up to one
  // refresh: a hand moves at any point of the output's cycle, not just
  // after a frame, when the next one is a whole refresh away.
  std::mt19937 random(1);
  std::uniform_int_distribution<int> phaseUs(0, 1'000'000 / kSwayRefreshHz);
  for (int move = 0; move < moves; ++move) {
    row = rows.Next(row);
    std::this_thread::sleep_for(std::chrono::microseconds(phaseUs(random)));
    sent = MonotonicNs();
    session.Mouse().MoveTo(onBar(row));
    const FrameLog::Frame frame =
        frames.AwaitPresented(sent, squareArea, e2e::Deadline(e2e::kDefaultWait));
    figures.commitMs.push_back(static_cast<double>(frame.commitNs - sent) / kNsPerMs);
    figures.latenciesMs.push_back(static_cast<double>(frame.presentedNs - sent) / kNsPerMs);
  }
  figures.programCpu = ProcessCpuTime(program) - programStart;
  figures.serverCpu = ProcessCpuTime(server) - serverStart;
  session.Mouse().Release(e2e::Button::Left);
  // The last move's square, as the output shows it.
  if (!cornerShows(rows.Corner(row))) {
    throw std::runtime_error("the square does not show bar row " + std::to_string(row));
  }
  return figures;
}

}  // namespace huepick::bench
