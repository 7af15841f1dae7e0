// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "XConnection.h"

#include <X11/Xatom.h>

#include <cstring>
#include <stdexcept>

namespace huepick::e2e {
namespace {

int IgnoreError(Display* /*display*/, XErrorEvent* /*event*/) { return 0; }

}  // namespace

XConnection::XConnection(const std::string& displayName)
    : m_display(XOpenDisplay(displayName.c_str())) {
  if (m_display == nullptr) {
    throw std::runtime_error("cannot open display " + displayName);
  }
  XSetErrorHandler(IgnoreError);
}

XConnection::~XConnection() { XCloseDisplay(m_display); }

Window XConnection::Root() const { return DefaultRootWindow(m_display); }

Atom XConnection::Intern(const std::string& name) {
  auto found = m_atoms.find(name);
  if (found == m_atoms.end()) {
    found = m_atoms.emplace(name, XInternAtom(m_display, name.c_str(), False)).first;
  }
  return found->second;
}

std::vector<unsigned char> XConnection::RawProperty(Window window, const std::string& property,
                                                    Atom type, int& format, unsigned long& items) {
  Atom actualType = None;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  items = 0;
  format = 0;
  const int status = XGetWindowProperty(m_display, window, Intern(property), 0, 1L << 20, False,
                                        type, &actualType, &format, &items, &after, &data);
  std::vector<unsigned char> bytes;
  if (status == Success && data != nullptr && actualType == type) {
    // Xlib hands 32-bit items back as longs.
    const std::size_t itemSize = format == 32 ? sizeof(long) : static_cast<std::size_t>(format / 8);
    bytes.assign(data, data + items * itemSize);
  } else {
    items = 0;
  }
  if (data != nullptr) {
    XFree(data);
  }
  return bytes;
}

std::vector<long> XConnection::CardinalList(Window window, const std::string& property, Atom type) {
  int format = 0;
  unsigned long items = 0;
  const std::vector<unsigned char> bytes = RawProperty(window, property, type, format, items);
  std::vector<long> values(format == 32 ? items : 0);
  if (!values.empty()) {
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(long));
  }
  return values;
}

std::vector<Window> XConnection::WindowList(Window window, const std::string& property) {
  std::vector<Window> windows;
  for (const long id : CardinalList(window, property, XA_WINDOW)) {
    windows.push_back(static_cast<Window>(id));
  }
  return windows;
}

std::optional<std::string> XConnection::Utf8Property(Window window, const std::string& property) {
  int format = 0;
  unsigned long items = 0;
  const std::vector<unsigned char> bytes =
      RawProperty(window, property, Intern("UTF8_STRING"), format, items);
  if (format != 8) {
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

void XConnection::SendToWindowManager(Window window, const std::string& messageType,
                                      const std::vector<long>& data) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = Intern(messageType);
  event.xclient.format = 32;
  for (std::size_t i = 0; i < data.size() && i < 5; ++i) {
    event.xclient.data.l[i] = data[i];
  }
  XSendEvent(m_display, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  Sync();
}

void XConnection::Sync() const { XSync(m_display, False); }

}  // namespace huepick::e2e
