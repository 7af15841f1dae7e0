// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QPoint>

#include "window/screenpick/ScreenPicker.h"
#include "window/x11/Magnifier.h"
#include "window/x11/X11RootPixels.h"
#include "window/x11/Xcb.h"

namespace huepick {

// Picks on X11: grabs the pointer and the keyboard with a crosshair, shows
// the magnifier beside the pointer, and on a left click or Enter reads the
// device pixel under the pointer off the root window of whichever screen it
// is on. The arrows move the pointer one device pixel; Escape or a right
// click cancels.
class X11ScreenPicker final : public ScreenPicker, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  X11ScreenPicker();
  ~X11ScreenPicker() override;
  X11ScreenPicker(const X11ScreenPicker&) = delete;
  X11ScreenPicker& operator=(const X11ScreenPicker&) = delete;

  [[nodiscard]] QString Unavailable() const override;
  void Pick() override;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  enum class Key { Other, Take, Cancel, Left, Right, Up, Down };
  struct Cancel {};
  // The colour, what went wrong, or a cancel.
  using Outcome = std::variant<TColor, QString, Cancel>;

  static constexpr int kGrabAttempts = 50;
  static constexpr std::chrono::milliseconds kGrabRetry{20};

  void TryToGrab();
  [[nodiscard]] bool Grab();
  void End();
  // The pixel there, or why there is none.
  [[nodiscard]] Outcome PixelAt(xcb_window_t root, QPoint at) const;
  void TakeUnderPointer();
  // Ends the pick and tells how.
  void Finish(const Outcome& outcome);
  void Magnify(xcb_window_t root, QPoint at);
  void PointerMoved();
  [[nodiscard]] Key KeyOf(xcb_keycode_t code) const;
  [[nodiscard]] const xcb_screen_t* ScreenOf(xcb_window_t root) const;
  // Where the pointer is on the first screen's root, or null.
  [[nodiscard]] XcbReply<xcb_query_pointer_reply_t> QueryPointer() const;

  xcb_connection_t* m_connection = nullptr;
  xcb_cursor_t m_crosshair = 0;
  bool m_grabbed = false;
  int m_grabAttempts = 0;
  // What the pick ends in when the button pressed goes up.
  std::optional<Outcome> m_atRelease;
  std::unique_ptr<Magnifier> m_magnifier;
  // The keyboard mapping, read when a pick starts.
  std::vector<xcb_keysym_t> m_keysyms;
  xcb_keycode_t m_firstKeycode = 0;
  int m_keysymsPerKeycode = 0;
};

}  // namespace huepick
