// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Button.h"
#include "ClientImage.h"
#include "Geometry.h"

namespace huepick::e2e {

// The program running on one display server, with the input a person gives
// it and the requests they make of the window manager. The tests that hold
// on every server and the random runner know nothing else of it.
class PickerDisplay {
 public:
  PickerDisplay() = default;
  PickerDisplay(const PickerDisplay&) = delete;
  PickerDisplay& operator=(const PickerDisplay&) = delete;
  virtual ~PickerDisplay() = default;

  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual const std::string& ArtifactDir() const = 0;

  // Screen coordinates.
  [[nodiscard]] virtual Size ScreenSize() = 0;
  [[nodiscard]] virtual Rect ClientArea() = 0;
  [[nodiscard]] virtual Rect OuterArea() = 0;
  // The window with every pixel the compositor draws around it, which a press
  // meant for the desktop must miss; the outer area where that is the frame.
  [[nodiscard]] virtual Rect FramedArea() { return OuterArea(); }
  [[nodiscard]] virtual bool IsMaximised() = 0;
  [[nodiscard]] virtual bool IsMinimised() = 0;

  virtual void MoveTo(Point screen) = 0;
  virtual void Press(Button button) = 0;
  virtual void Release(Button button) = 0;
  // A press and release without moving.
  void Click(Point screen, Button button) {
    MoveTo(screen);
    Press(button);
    Release(button);
  }

  // A tap of the Escape key.
  virtual void TapEscape() = 0;

  virtual void RequestClientSize(Size size) = 0;
  virtual void RequestMaximise() = 0;
  virtual void RequestRestore() = 0;
  virtual void RequestMinimise() = 0;
  virtual void RequestActivate() = 0;
  virtual void RequestClose() = 0;

  // True once the program has taken in everything sent to it so far; false
  // if it did not answer within the budget.
  virtual bool AwaitIdle(std::chrono::milliseconds budget) = 0;
  // The client area in device pixels.
  [[nodiscard]] virtual ClientImage CaptureClient() = 0;
  // Where in CaptureClient() the pointer's image may be drawn, if anywhere.
  [[nodiscard]] virtual std::optional<Rect> PointerImage() = 0;
  // Windows shown above the program's window that cover part of its client
  // area (a tooltip, a menu, a dragged colour, a message box), in screen
  // coordinates.
  [[nodiscard]] virtual std::vector<Rect> Overlays() = 0;
  // The text on the clipboard as another program would paste it.
  [[nodiscard]] virtual std::string ReadClipboard() = 0;

  // The wait status once the program has ended.
  virtual std::optional<int> ProgramStatus() = 0;
  virtual std::optional<int> WaitForExit(std::chrono::milliseconds budget) = 0;
  // What the program has written to standard output and standard error.
  [[nodiscard]] virtual std::string ProgramOutput() = 0;
  // The program's resident memory, from /proc; 0 once it has gone.
  [[nodiscard]] virtual long ResidentKiB() = 0;
  // For a failure report: where the pointer is, and what else covers the
  // window (a menu or tooltip of another client, say).
  [[nodiscard]] virtual std::string Describe() = 0;
};

}  // namespace huepick::e2e
