#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"
#include "Step.h"
#include "TColor.h"

namespace huepick::e2e {

// What the client area showed at one moment, row by row.
struct ClientImage {
  Size size;
  std::vector<TColor> pixels;

  [[nodiscard]] bool Contains(Point p) const {
    return p.x >= 0 && p.y >= 0 && p.x < size.width && p.y < size.height;
  }
  [[nodiscard]] TColor At(Point p) const {
    return pixels[static_cast<std::size_t>(p.y) * size.width + p.x];
  }
  friend bool operator==(const ClientImage&, const ClientImage&) = default;

  // Writes a binary PPM; false if the file could not be written.
  bool WritePpm(const std::string& path) const;
};

// The program running on one display server, with the input a person gives
// it and the requests they make of the window manager. The random runner
// knows nothing else of the server, so that other servers can stand in.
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
  [[nodiscard]] virtual bool IsMaximised() = 0;
  [[nodiscard]] virtual bool IsMinimised() = 0;

  virtual void MoveTo(Point screen) = 0;
  virtual void Press(MouseButton button) = 0;
  virtual void Release(MouseButton button) = 0;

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
  [[nodiscard]] virtual ClientImage CaptureClient() = 0;
  // Windows shown above the program's window that cover part of its client
  // area (a tooltip, a menu, a dragged colour, a message box), in screen
  // coordinates.
  [[nodiscard]] virtual std::vector<Rect> Overlays() = 0;
  // The text on the clipboard as another program would paste it.
  [[nodiscard]] virtual std::string ReadClipboard() = 0;

  // The wait status once the program has ended.
  virtual std::optional<int> ProgramStatus() = 0;
  virtual std::optional<int> WaitForExit(std::chrono::milliseconds budget) = 0;
  // The program's resident memory, from /proc; 0 once it has gone.
  [[nodiscard]] virtual long ResidentKiB() = 0;
  // For a failure report: where the pointer is, and what else covers the
  // window (a menu or tooltip of another client, say).
  [[nodiscard]] virtual std::string Describe() = 0;
};

}  // namespace huepick::e2e
