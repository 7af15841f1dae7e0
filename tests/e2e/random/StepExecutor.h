// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "PickerDisplay.h"
#include "Step.h"
#include "StepSet.h"
#include "ViewCheck.h"
#include "WindowModel.h"

namespace huepick::e2e {

// Why a run stopped: at which step, what differed, and the screen then.
struct RunFailure {
  int step = -1;  // -1: before the first step
  std::string what;
  ClientImage shown;
  ClientImage expected;
};

// Carries out steps on a display, keeps the model in step with them, and
// after each waits until the program has settled, then checks the window.
class StepExecutor {
 public:
  // Every `wholeEvery`-th step compares every pixel; the others sample. Of
  // the sizes asked, only those `steps` holds.
  StepExecutor(PickerDisplay& display, int wholeEvery, StepSet steps);

  // Waits for the window as it starts up and takes the model from it.
  std::optional<RunFailure> Start();
  std::optional<RunFailure> Run(const Step& step, int index);

  [[nodiscard]] const WindowModel& Model() const { return *m_model; }

 private:
  // Where a spot lies in client coordinates, for the window as it is now.
  Point Resolve(Spot spot);
  // Just beyond a picture's top edge lie the swatches, where a press has
  // ways of its own (steps of their own); what aims there lands below them.
  [[nodiscard]] Point OffTheSwatches(Point p) const;
  std::optional<RunFailure> Gesture(const Step& step, int index);
  std::optional<RunFailure> ResizeTo(Size asked, int index);
  std::optional<RunFailure> ResizeAroundRow(Size around, int index);
  std::optional<RunFailure> FrameDrag(Size distance, int index);
  std::optional<RunFailure> Maximise(int index);
  std::optional<RunFailure> Restore(int index);
  std::optional<RunFailure> MinimiseAndBack(int index);
  std::optional<RunFailure> ColourMenu(const Step& step, int index);
  std::optional<RunFailure> ColourDrag(const Step& step, int index);
  // Presses the button on the display, noting when.
  void PressButton(Button button);
  // Moves the pointer there, and tells the model so.
  void PointTo(Point client);
  // What shows above the client area, in client coordinates.
  std::vector<Rect> ClientOverlays();
  // A press where a tooltip still shows would land on it: the hand waits
  // until it has gone from under the pointer.
  bool AwaitPointerUncovered();
  // The client area became `size` (or why not); then the scroll bar's height
  // is measured the first time it shows.
  std::optional<RunFailure> AwaitClientSize(Size size, int index);
  std::optional<RunFailure> LearnScrollBarHeight(int index);
  // Waits until the program answers and the screen holds still and agrees
  // with the model; with a scroll range, the position is read off the
  // screen within it.
  std::optional<RunFailure> Settle(int index, std::optional<std::pair<int, int>> scrollRange = {});
  // The screen shows the same a moment after `shown` was captured.
  bool HoldsStill(const ClientImage& shown);
  RunFailure Fail(int index, const std::string& what);
  RunFailure Fail(int index, const std::string& what, ClientImage shown);
  [[nodiscard]] Size MinimumClient();

  PickerDisplay& m_display;
  int m_wholeEvery;
  StepSet m_steps;
  std::optional<WindowModel> m_model;
  Point m_pointer;  // client coordinates
  Point m_pointerScreen;
  bool m_pointerInWindow = false;
  std::optional<Size> m_sizeBeforeMaximising;
  std::chrono::steady_clock::time_point m_lastPress;
};

}  // namespace huepick::e2e
