// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/X11ScreenPicker.h"

#include <QCoreApplication>
#include <QTimer>

#include "window/x11/Xcb.h"

namespace huepick {

namespace {

// From <X11/cursorfont.h> and <X11/keysymdef.h>.
constexpr std::uint16_t kCrosshairGlyph = 34;
constexpr xcb_keysym_t kEscape = 0xff1b;
constexpr xcb_keysym_t kReturn = 0xff0d;
constexpr xcb_keysym_t kKeypadEnter = 0xff8d;
constexpr xcb_keysym_t kLeft = 0xff51;
constexpr xcb_keysym_t kUp = 0xff52;
constexpr xcb_keysym_t kRight = 0xff53;
constexpr xcb_keysym_t kDown = 0xff54;
constexpr std::uint8_t kLeftButton = 1;
constexpr std::uint8_t kRightButton = 3;

}  // namespace

X11ScreenPicker::X11ScreenPicker() : m_connection(QtXcbConnection()) {}

X11ScreenPicker::~X11ScreenPicker() {
  if (m_grabbed) {
    End();
  }
  if (m_crosshair != 0) {
    xcb_free_cursor(m_connection, m_crosshair);
  }
}

QString X11ScreenPicker::Unavailable() const {
  return m_connection != nullptr ? QString() : tr("There is no X server connection to pick from.");
}

void X11ScreenPicker::Pick() {
  if (m_connection == nullptr || m_grabbed) {
    return;
  }
  m_grabAttempts = 0;
  TryToGrab();
}

// A menu that started the pick, or the window manager, may hold the pointer
// a moment longer; only a grab still refused after a while is a failure.
void X11ScreenPicker::TryToGrab() {
  if (Grab()) {
    PointerMoved();
    return;
  }
  if (++m_grabAttempts < kGrabAttempts) {
    QTimer::singleShot(kGrabRetry, this, &X11ScreenPicker::TryToGrab);
    return;
  }
  emit Failed(
      tr("Another program holds the pointer or the keyboard; the pick could not start. Try "
         "again."));
}

bool X11ScreenPicker::Grab() {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
  if (m_crosshair == 0) {
    const xcb_font_t font = xcb_generate_id(m_connection);
    xcb_open_font(m_connection, font, 6, "cursor");
    m_crosshair = xcb_generate_id(m_connection);
    xcb_create_glyph_cursor(m_connection, m_crosshair, font, font, kCrosshairGlyph,
                            kCrosshairGlyph + 1, 0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
    xcb_close_font(m_connection, font);
  }
  const auto pointer = Owned(xcb_grab_pointer_reply(
      m_connection,
      xcb_grab_pointer(m_connection, 0, screen->root,
                       XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                           XCB_EVENT_MASK_POINTER_MOTION,
                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, m_crosshair,
                       XCB_CURRENT_TIME),
      nullptr));
  if (!pointer || pointer->status != XCB_GRAB_STATUS_SUCCESS) {
    return false;
  }
  const auto keyboard = Owned(
      xcb_grab_keyboard_reply(m_connection,
                              xcb_grab_keyboard(m_connection, 0, screen->root, XCB_CURRENT_TIME,
                                                XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                              nullptr));
  if (!keyboard || keyboard->status != XCB_GRAB_STATUS_SUCCESS) {
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    return false;
  }
  const xcb_setup_t* setup = xcb_get_setup(m_connection);
  m_firstKeycode = setup->min_keycode;
  const auto mapping = Owned(xcb_get_keyboard_mapping_reply(
      m_connection,
      xcb_get_keyboard_mapping(
          m_connection, setup->min_keycode,
          static_cast<std::uint8_t>(setup->max_keycode - setup->min_keycode + 1)),
      nullptr));
  m_keysyms.clear();
  m_keysymsPerKeycode = 0;
  if (mapping) {
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    m_keysyms.assign(keysyms, keysyms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    m_keysymsPerKeycode = mapping->keysyms_per_keycode;
  }
  m_grabbed = true;
  QCoreApplication::instance()->installNativeEventFilter(this);
  m_magnifier = std::make_unique<Magnifier>();
  return true;
}

void X11ScreenPicker::End() {
  QCoreApplication::instance()->removeNativeEventFilter(this);
  xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
  xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
  xcb_flush(m_connection);
  m_grabbed = false;
  m_magnifier.reset();
}

X11ScreenPicker::Key X11ScreenPicker::KeyOf(xcb_keycode_t code) const {
  if (m_keysymsPerKeycode == 0 || code < m_firstKeycode) {
    return Key::Other;
  }
  const auto index = static_cast<std::size_t>(code - m_firstKeycode) *
                     static_cast<std::size_t>(m_keysymsPerKeycode);
  if (index >= m_keysyms.size()) {
    return Key::Other;
  }
  switch (m_keysyms[index]) {
    case kEscape:
      return Key::Cancel;
    case kReturn:
    case kKeypadEnter:
      return Key::Take;
    case kLeft:
      return Key::Left;
    case kRight:
      return Key::Right;
    case kUp:
      return Key::Up;
    case kDown:
      return Key::Down;
    default:
      return Key::Other;
  }
}

const xcb_screen_t* X11ScreenPicker::ScreenOf(xcb_window_t root) const {
  for (auto screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); screens.rem != 0;
       xcb_screen_next(&screens)) {
    if (screens.data->root == root) {
      return screens.data;
    }
  }
  return nullptr;
}

XcbReply<xcb_query_pointer_reply_t> X11ScreenPicker::QueryPointer() const {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
  return Owned(xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, screen->root),
                                       nullptr));
}

// Where the pointer is once the arrows' moves before have been made: the
// key's own position may predate them.
void X11ScreenPicker::TakeUnderPointer() {
  const auto pointer = QueryPointer();
  if (!pointer) {
    Finish(tr("The X server would not tell where the pointer is."));
    return;
  }
  Finish(PixelAt(pointer->root, {pointer->root_x, pointer->root_y}));
}

void X11ScreenPicker::PointerMoved() {
  if (const auto pointer = QueryPointer()) {
    Magnify(pointer->root, {pointer->root_x, pointer->root_y});
  }
}

void X11ScreenPicker::Magnify(xcb_window_t root, QPoint at) {
  const xcb_screen_t* screen = ScreenOf(root);
  if (screen == nullptr || !m_magnifier) {
    return;
  }
  const X11RootPixels pixels(m_connection, *screen);
  const QRect around(at.x() - Magnifier::kReach, at.y() - Magnifier::kReach, Magnifier::kSpan,
                     Magnifier::kSpan);
  m_magnifier->Show(pixels.Area(around), at, pixels.Bounds());
}

X11ScreenPicker::Outcome X11ScreenPicker::PixelAt(xcb_window_t root, QPoint at) const {
  if (const xcb_screen_t* screen = ScreenOf(root)) {
    if (const std::optional<TColor> colour =
            X11RootPixels(m_connection, *screen).Pixel(at.x(), at.y())) {
      return *colour;
    }
  }
  return tr("The X server would not give the pixel at (%1, %2).").arg(at.x()).arg(at.y());
}

void X11ScreenPicker::Finish(const Outcome& outcome) {
  End();
  if (const auto* colour = std::get_if<TColor>(&outcome)) {
    emit Picked(*colour);
  } else if (const auto* message = std::get_if<QString>(&outcome)) {
    emit Failed(*message);
  } else {
    emit Cancelled();
  }
}

bool X11ScreenPicker::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
  if (!m_grabbed || eventType != "xcb_generic_event_t") {
    return false;
  }
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7FU) {
    case XCB_BUTTON_PRESS: {
      const auto* press = static_cast<const xcb_button_press_event_t*>(message);
      // Read at the press, ended at the release: the release then goes to
      // nobody instead of to the window under the pointer.
      if (press->detail == kLeftButton) {
        m_atRelease = PixelAt(press->root, {press->root_x, press->root_y});
      } else if (press->detail == kRightButton) {
        m_atRelease = Outcome{Cancel{}};
      }
      return true;
    }
    case XCB_BUTTON_RELEASE:
      if (m_atRelease) {
        const Outcome outcome = *m_atRelease;
        m_atRelease.reset();
        Finish(outcome);
      }
      return true;
    case XCB_MOTION_NOTIFY: {
      const auto* motion = static_cast<const xcb_motion_notify_event_t*>(message);
      Magnify(motion->root, {motion->root_x, motion->root_y});
      return true;
    }
    case XCB_KEY_PRESS: {
      const auto* key = static_cast<const xcb_key_press_event_t*>(message);
      switch (KeyOf(key->detail)) {
        case Key::Take:
          TakeUnderPointer();
          break;
        case Key::Cancel:
          Finish(Cancel{});
          break;
        case Key::Left:
          xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, -1, 0);
          break;
        case Key::Right:
          xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, 1, 0);
          break;
        case Key::Up:
          xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, 0, -1);
          break;
        case Key::Down:
          xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, 0, 1);
          break;
        case Key::Other:
          break;
      }
      xcb_flush(m_connection);
      return true;
    }
    case XCB_KEY_RELEASE:
      return true;
    default:
      return false;
  }
}

}  // namespace huepick
