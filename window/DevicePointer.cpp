#include "DevicePointer.h"

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <QGuiApplication>

namespace huepick {

namespace {

// Enough for the events queued between two deliveries; older ones are stale.
constexpr std::size_t kMaxSamples = 64;

std::uint8_t InputExtensionOpcode() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) {
    return 0;
  }
  xcb_connection_t* connection = x11->connection();
  static constexpr char kName[] = "XInputExtension";
  const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> reply(
      xcb_query_extension_reply(
          connection, xcb_query_extension(connection, std::strlen(kName), kName), nullptr),
      &std::free);
  return reply && reply->present != 0 ? reply->major_opcode : 0;
}

QPointF FromFixed1616(std::int32_t x, std::int32_t y) {
  constexpr double kOne = 65536.0;
  return {x / kOne, y / kOne};
}

}  // namespace

DevicePointer::DevicePointer() : m_inputOpcode(InputExtensionOpcode()) {}

bool DevicePointer::nativeEventFilter(const QByteArray& eventType, void* message,
                                      qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t") {
    return false;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7FU) {
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY: {
      // The three share their layout; core events carry whole device pixels.
      const auto* core = reinterpret_cast<const xcb_button_press_event_t*>(event);
      Record(core->event, core->time, QPointF(core->event_x, core->event_y));
      break;
    }
    case XCB_GE_GENERIC: {
      const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event);
      if (m_inputOpcode == 0 || generic->extension != m_inputOpcode) {
        break;
      }
      if (generic->event_type == XCB_INPUT_BUTTON_PRESS ||
          generic->event_type == XCB_INPUT_BUTTON_RELEASE ||
          generic->event_type == XCB_INPUT_MOTION) {
        const auto* device = reinterpret_cast<const xcb_input_button_press_event_t*>(event);
        Record(device->event, device->time, FromFixed1616(device->event_x, device->event_y));
      }
      break;
    }
    default:
      break;
  }
  return false;
}

void DevicePointer::Record(std::uint32_t window, std::uint32_t time, QPointF position) {
  if (m_samples.size() == kMaxSamples) {
    m_samples.pop_front();
  }
  m_samples.push_back({window, time, position});
}

QPointF DevicePointer::PositionIn(const QWidget& receiver, const QMouseEvent& event) {
  const QWidget& window = *receiver.window();
  const qreal ratio = window.devicePixelRatioF();
  // Offsets only: mapping through global positions would round them.
  const QPointF logical = receiver.mapTo(&window, event.position());
  // The event's own X event has its time, its window, and lies within a
  // logical pixel of where Qt put it. Events before it reached no control.
  const auto own = std::find_if(m_samples.begin(), m_samples.end(), [&](const Sample& sample) {
    return sample.window == window.winId() &&
           sample.time == static_cast<std::uint32_t>(event.timestamp()) &&
           std::abs(sample.position.x() / ratio - logical.x()) <= 1.0 &&
           std::abs(sample.position.y() / ratio - logical.y()) <= 1.0;
  });
  if (own == m_samples.end()) {
    return logical * ratio;
  }
  const QPointF position = own->position;
  m_samples.erase(m_samples.begin(), std::next(own));
  return position;
}

}  // namespace huepick
