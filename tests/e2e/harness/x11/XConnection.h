// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <X11/Xlib.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace huepick::e2e {

// The tests' own client connection to the X server: atoms, window properties
// and the root window. X errors (a window that has just gone, say) are
// recorded instead of ending the test process.
class XConnection {
 public:
  explicit XConnection(const std::string& displayName);
  XConnection(const XConnection&) = delete;
  XConnection& operator=(const XConnection&) = delete;
  ~XConnection();

  [[nodiscard]] Display* Get() const { return m_display; }
  [[nodiscard]] Window Root() const;

  Atom Intern(const std::string& name);

  [[nodiscard]] std::vector<long> CardinalList(Window window, const std::string& property,
                                               Atom type);
  [[nodiscard]] std::vector<Window> WindowList(Window window, const std::string& property);
  [[nodiscard]] std::optional<std::string> Utf8Property(Window window, const std::string& property);

  // Sends an EWMH client message about `window` to the root window, where
  // the window manager listens for it.
  void SendToWindowManager(Window window, const std::string& messageType,
                           const std::vector<long>& data);

  // Round trip: everything sent so far has reached the server.
  void Sync() const;

 private:
  std::vector<unsigned char> RawProperty(Window window, const std::string& property, Atom type,
                                         int& format, unsigned long& items);

  Display* m_display = nullptr;
  std::map<std::string, Atom> m_atoms;
};

}  // namespace huepick::e2e
