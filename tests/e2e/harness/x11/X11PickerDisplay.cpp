// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "X11PickerDisplay.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <poll.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "Command.h"
#include "Deadline.h"
#include "RootCapture.h"

namespace huepick::e2e {
namespace {

// The session keeps its logs and the window manager's configuration there.
const std::string& Created(const std::string& dir) {
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

X11PickerDisplay::X11PickerDisplay(const std::string& artifactDir,
                                   const WindowManager::Rules& rules,
                                   const std::optional<std::string>& scaleFactor)
    : m_session(std::make_unique<PickerSession>(Created(artifactDir), rules, scaleFactor)) {
  m_listener = XOpenDisplay(DisplayString(m_session->X().Get()));
  if (m_listener == nullptr) {
    throw std::runtime_error("could not open a second connection to the X server");
  }
  XSelectInput(m_listener, DefaultRootWindow(m_listener),
               StructureNotifyMask | SubstructureNotifyMask);
  XSync(m_listener, False);
  m_clipboard = std::make_unique<ClipboardReader>(DisplayString(m_session->X().Get()),
                                                  m_session->ArtifactDir());
}

X11PickerDisplay::~X11PickerDisplay() {
  XCloseDisplay(m_listener);
  m_session.reset();
}

const std::string& X11PickerDisplay::ArtifactDir() const { return m_session->ArtifactDir(); }

Size X11PickerDisplay::ScreenSize() { return {VirtualScreen::kWidth, VirtualScreen::kHeight}; }

Rect X11PickerDisplay::ClientArea() { return m_session->Window().ClientArea(); }

Rect X11PickerDisplay::OuterArea() { return m_session->Window().OuterArea(); }

bool X11PickerDisplay::IsMaximised() { return m_session->Window().IsMaximised(); }

bool X11PickerDisplay::IsMinimised() {
  return m_session->Window().IsMinimised() || !m_session->Window().IsShown();
}

void X11PickerDisplay::MoveTo(Point screen) { m_session->Mouse().MoveTo(screen); }

void X11PickerDisplay::Press(Button button) { m_session->Mouse().Press(button); }

void X11PickerDisplay::Release(Button button) { m_session->Mouse().Release(button); }

void X11PickerDisplay::TapEscape() {
  m_session->Keys().Press(XK_Escape);
  m_session->Keys().Release(XK_Escape);
}

void X11PickerDisplay::RequestClientSize(Size size) { m_session->Window().RequestClientSize(size); }

void X11PickerDisplay::RequestMaximise() { m_session->Window().RequestMaximise(); }

void X11PickerDisplay::RequestRestore() { m_session->Window().RequestRestore(); }

void X11PickerDisplay::RequestMinimise() { m_session->Window().RequestMinimise(); }

void X11PickerDisplay::RequestActivate() { m_session->Window().RequestActivate(); }

void X11PickerDisplay::RequestClose() { m_session->Window().RequestClose(); }

bool X11PickerDisplay::AwaitIdle(std::chrono::milliseconds budget) {
  // The program answers a ping from its event loop, after the input that
  // reached the server before it; the answer goes to the root window.
  const Window window = m_session->Window().Id();
  const Atom protocols = XInternAtom(m_listener, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(m_listener, "_NET_WM_PING", False);
  const long serial = ++m_lastPing;
  m_session->X().Sync();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(ping);
  event.xclient.data.l[1] = serial;
  event.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(m_listener, window, False, NoEventMask, &event);
  XFlush(m_listener);

  const Deadline deadline(budget);
  while (!deadline.Passed()) {
    while (XPending(m_listener) > 0) {
      XEvent answer{};
      XNextEvent(m_listener, &answer);
      if (answer.type == ClientMessage && answer.xclient.message_type == protocols &&
          static_cast<Atom>(answer.xclient.data.l[0]) == ping &&
          answer.xclient.data.l[1] == serial) {
        return true;
      }
    }
    pollfd ready{ConnectionNumber(m_listener), POLLIN, 0};
    poll(&ready, 1, 10);
  }
  return false;
}

ClientImage X11PickerDisplay::CaptureClient() {
  return CaptureRoot(m_session->X().Get(), ClientArea());
}

std::optional<int> X11PickerDisplay::ProgramStatus() { return m_session->Program().Poll(); }

std::optional<int> X11PickerDisplay::WaitForExit(std::chrono::milliseconds budget) {
  return m_session->Program().WaitForExit(budget);
}

std::string X11PickerDisplay::ProgramOutput() { return ReadFile(m_session->Program().LogPath()); }

long X11PickerDisplay::ResidentKiB() { return m_session->Program().ResidentKiB(); }

std::string X11PickerDisplay::ReadClipboard() { return m_clipboard->Read("clipboard"); }

Window X11PickerDisplay::Frame() {
  Display* x = m_session->X().Get();
  Window frame = m_session->Window().Id();
  for (;;) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, frame, &root, &parent, &children, &count) == 0) {
      return frame;
    }
    XFree(children);
    if (parent == root || parent == None) {
      return frame;
    }
    frame = parent;
  }
}

std::vector<Rect> X11PickerDisplay::Overlays() {
  Display* x = m_session->X().Get();
  const Window frame = Frame();
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  std::vector<Rect> overlays;
  if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) == 0) {
    return overlays;
  }
  const Rect client = ClientArea();
  // Bottom to top: whatever comes after the frame is stacked above it.
  bool above = false;
  for (unsigned i = 0; i < count; ++i) {
    if (children[i] == frame) {
      above = true;
      continue;
    }
    XWindowAttributes attributes{};
    if (!above || XGetWindowAttributes(x, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    const Rect area{attributes.x, attributes.y, attributes.width, attributes.height};
    if (area.left < client.left + client.width && area.left + area.width > client.left &&
        area.top < client.top + client.height && area.top + area.height > client.top) {
      overlays.push_back(area);
    }
  }
  XFree(children);
  return overlays;
}

std::string X11PickerDisplay::Describe() {
  Display* x = m_session->X().Get();
  std::ostringstream out;
  Window rootReturn = None;
  Window child = None;
  Point pointer;
  Point inChild;
  unsigned mask = 0;
  XQueryPointer(x, DefaultRootWindow(x), &rootReturn, &child, &pointer.x, &pointer.y, &inChild.x,
                &inChild.y, &mask);
  out << "pointer at " << pointer << " on the screen, button mask " << std::hex << mask << std::dec;
  for (const Rect& overlay : Overlays()) {
    out << "; a window " << overlay << " covers the client area";
  }
  return out.str();
}

}  // namespace huepick::e2e
