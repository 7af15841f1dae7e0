#pragma once

#include <cstdint>
#include <deque>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

namespace huepick {

// Where a mouse event happened in device pixels, as exactly as the platform
// tells. On X11, Qt hands over positions rounded to whole logical pixels, so
// at a scale above 1 the pixel under the pointer is lost; the X event itself
// still has it. This filter keeps the positions of the last pointer events
// the X server sent and matches each mouse event with its own. Elsewhere
// (Wayland gives fractional positions) the event's position is scaled.
class DevicePointer final : public QAbstractNativeEventFilter {
 public:
  DevicePointer();

  // The position of `event`, which `receiver` got, relative to the top-left
  // corner of its window, in the device pixels of the window's backing store.
  [[nodiscard]] QPointF PositionIn(const QWidget& receiver, const QMouseEvent& event);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  struct Sample {
    std::uint32_t window = 0;
    std::uint32_t time = 0;
    QPointF position;  // device pixels in `window`
  };

  void Record(std::uint32_t window, std::uint32_t time, QPointF position);

  // Zero where the X server has no XInput 2 or the platform is not X11.
  std::uint8_t m_inputOpcode = 0;
  // The events not yet matched, oldest first; only a few are ever pending.
  std::deque<Sample> m_samples;
};

}  // namespace huepick
