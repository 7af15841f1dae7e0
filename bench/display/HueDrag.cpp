// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "HueDrag.h"

#include <chrono>
#include <stdexcept>

#include "Deadline.h"
#include "HueRows.h"
#include "PickerLayout.h"
#include "ScreenWatch.h"

namespace huepick::bench {
namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

DragFigures DragOnHueBar(e2e::PickerSession& session, int moves) {
  const e2e::Rect client = session.Window().ClientArea();
  const e2e::PickerLayout layout{client.Extent()};
  const HueRows rows(layout);
  const e2e::Rect bar = layout.HueImg();
  const e2e::Rect square = layout.ColImg();
  const e2e::Point corner = client.TopLeft() + square.At(square.width - 1, 0);
  const auto onBar = [&](int row) { return client.TopLeft() + bar.At(bar.width / 2, row); };

  ScreenWatch watch(session.X());
  const auto showsRow = [&](int row) {
    if (!watch.AwaitColour(corner, rows.Corner(row), e2e::Deadline(e2e::kDefaultWait))) {
      throw std::runtime_error("the square never showed bar row " + std::to_string(row));
    }
  };

  int row = 0;
  session.Mouse().MoveTo(onBar(row));
  session.Mouse().Press(e2e::Button::Left);
  showsRow(row);

  DragFigures figures{client.Extent(), square.Extent(), moves, {}, {}, {}, {}};
  figures.latenciesMs.reserve(static_cast<std::size_t>(moves));
  const pid_t program = session.Program().Pid();
  const pid_t server = session.Screen().Server().Pid();
  const CpuTime programStart = ProcessCpuTime(program);
  const CpuTime serverStart = ProcessCpuTime(server);
  for (int move = 0; move < moves; ++move) {
    row = rows.Next(row);
    const auto sent = Clock::now();
    session.Mouse().MoveTo(onBar(row));
    showsRow(row);
    figures.latenciesMs.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
  }
  figures.programCpu = ProcessCpuTime(program) - programStart;
  figures.serverCpu = ProcessCpuTime(server) - serverStart;
  session.Mouse().Release(e2e::Button::Left);
  return figures;
}

}  // namespace huepick::bench
