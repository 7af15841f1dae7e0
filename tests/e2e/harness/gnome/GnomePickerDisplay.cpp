// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "GnomePickerDisplay.h"

#include <sstream>
#include <stdexcept>

#include <QImage>
#include <QtGlobal>

#include "Command.h"
#include "Deadline.h"
#include "EvdevButton.h"

namespace huepick::gnome {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

constexpr unsigned kAltL = 0xffe9;
constexpr unsigned kF4 = 0xffc1;
constexpr unsigned kEscape = 0xff1b;
// The frame Qt draws around the client area, inside the window's geometry:
// on GNOME from 6.8 on its Adwaita decorations, a title bar of 38 pixels and
// a border of one, before that its own, a title bar of 30 and 3 a side.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr Rect kQtFrame{1, 39, 2, 40};
#else
constexpr Rect kQtFrame{3, 30, 6, 33};
#endif
// Where the window's surface (its frame's shadows included) goes once it
// shows, away from the top bar: a multiple of 4 logical pixels, so on a whole
// device pixel at the fractional scales 1.25, 1.5 and 1.75 as well. Elsewhere
// the shell shows a surface at the device pixel rounded but hands the pointer
// on from where the surface lies, and a press in one half of a device pixel
// would take its neighbour.
constexpr Point kSurfaceCorner{92, 92};

}  // namespace

GnomePickerDisplay::GnomePickerDisplay(const std::string& artifactDir,
                                       const e2e::DeviceScale& scale, Size layout)
    : m_artifactDir(artifactDir),
      m_user(UnprivilegedUser::ForTests(artifactDir + "/useradd.log")),
      m_directory(std::make_unique<PrivateDirectory>(m_user)),
      m_shell(
          std::make_unique<GnomeShell>(m_user, *m_directory, artifactDir, kDesktop, scale, layout)),
      m_executable(m_directory->Install(HUEPICK_EXECUTABLE, "huepick")) {
  StartProgram();
  MoveTo({0, 0});
}

GnomePickerDisplay::~GnomePickerDisplay() {
  // The program and what ran beside it before the shell, the shell before its directory.
  m_program.reset();
  m_beside.clear();
  m_shell.reset();
}

void GnomePickerDisplay::StartProgram(const std::string& logName) {
  m_program.reset();
  Deadline(kDefaultWait).Await([&] { return !m_shell->FindWindow(HUEPICK_APP_ID); });
  std::map<std::string, std::string> environment = m_shell->ClientEnvironment();
  for (const auto& [name, value] : m_programEnvironment) {
    environment[name] = value;
  }
  environment["QT_QPA_PLATFORM"] = "wayland";
  m_program = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(environment, {m_executable}), {}, m_artifactDir + "/" + logName});
  std::optional<GnomeShell::Window> window;
  Deadline(kDefaultWait).Await([&] {
    window = m_shell->FindWindow(HUEPICK_APP_ID);
    return (window && window->shown) || m_program->Poll().has_value();
  });
  if (!window || !window->shown) {
    throw std::runtime_error(std::string("the shell shows no window of ") + HUEPICK_APP_ID +
                             "; the program " + ChildProcess::Describe(m_program->Poll()) +
                             ", see " + m_program->LogPath());
  }
  // The shell places a window as it first shows it, which undoes a move
  // asked for before; the move goes once it shows, again until it holds.
  if (!Deadline(kDefaultWait).Await([&] {
        const GnomeShell::Window now = Window();
        if (now.buffer.TopLeft() == kSurfaceCorner) {
          return true;
        }
        Request("move",
                "w.move_frame(true, " +
                    std::to_string(kSurfaceCorner.x + now.frame.left - now.buffer.left) + ", " +
                    std::to_string(kSurfaceCorner.y + now.frame.top - now.buffer.top) + ")");
        return false;
      })) {
    throw std::runtime_error("the shell did not move the window");
  }
}

void GnomePickerDisplay::AddProgramEnvironment(
    const std::map<std::string, std::string>& environment) {
  for (const auto& [name, value] : environment) {
    m_programEnvironment[name] = value;
  }
}

std::string GnomePickerDisplay::RunBeside(const std::vector<std::string>& argv,
                                          const std::map<std::string, std::string>& environment,
                                          const std::string& logName) {
  std::map<std::string, std::string> all = m_shell->ClientEnvironment();
  all.insert(environment.begin(), environment.end());
  std::string log = m_artifactDir + "/" + logName;
  m_beside.push_back(
      std::make_unique<ChildProcess>(ChildProcess::Options{m_user.Command(all, argv), {}, log}));
  return log;
}

void GnomePickerDisplay::TapKeys(std::initializer_list<unsigned> keysyms) {
  for (const unsigned keysym : keysyms) {
    m_shell->Key(keysym, true);
  }
  for (auto keysym = std::rbegin(keysyms); keysym != std::rend(keysyms); ++keysym) {
    m_shell->Key(*keysym, false);
  }
}

GnomeShell::Window GnomePickerDisplay::Window() {
  if (auto window = m_shell->FindWindow(HUEPICK_APP_ID)) {
    return *window;
  }
  throw std::runtime_error(std::string("the window of ") + HUEPICK_APP_ID + " has gone");
}

Rect GnomePickerDisplay::ClientArea() {
  const Rect frame = Window().frame;
  return {frame.left + kQtFrame.left, frame.top + kQtFrame.top, frame.width - kQtFrame.width,
          frame.height - kQtFrame.height};
}

Rect GnomePickerDisplay::DeviceClientArea() {
  // Qt draws the client area into the surface at its offset times the scale,
  // rounded: at 1.5 an offset of 11 puts it at device pixel 17 of the surface.
  const GnomeShell::Window window = Window();
  const e2e::DeviceScale& scale = m_shell->Scale();
  const Point offset{window.frame.left + kQtFrame.left - window.buffer.left,
                     window.frame.top + kQtFrame.top - window.buffer.top};
  return {scale.Device(window.buffer.left) + scale.Device(offset.x),
          scale.Device(window.buffer.top) + scale.Device(offset.y),
          scale.Device(window.frame.width - kQtFrame.width),
          scale.Device(window.frame.height - kQtFrame.height)};
}

ClientImage GnomePickerDisplay::CaptureDevice(Rect device) {
  // The shell's screenshots take logical rectangles: one whose edges lie on
  // whole device pixels around the area, and the area cut out of it.
  const e2e::DeviceScale& scale = m_shell->Scale();
  const auto down = [&](int edge) { return edge / scale.numerator * scale.denominator; };
  const auto up = [&](int edge) { return down(edge + scale.numerator - 1); };
  const Rect logical{down(device.left), down(device.top),
                     up(device.left + device.width) - down(device.left),
                     up(device.top + device.height) - down(device.top)};
  return Capture(logical).Cut({device.left - scale.Device(logical.left),
                               device.top - scale.Device(logical.top), device.width,
                               device.height});
}

ClientImage GnomePickerDisplay::Capture(Rect area) {
  if (area.width <= 0 || area.height <= 0) {
    return {};
  }
  const std::string path = m_directory->File("shot.png");
  m_shell->Screenshot(area, path);
  const QImage shot = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
  const Size device = m_shell->Scale().Device(area).Extent();
  if (shot.width() != device.width || shot.height() != device.height) {
    std::ostringstream what;
    what << "the shell's screenshot of " << area << " is " << shot.width() << " x " << shot.height()
         << " instead of " << device;
    throw std::runtime_error(what.str());
  }
  ClientImage image{device, {}};
  image.pixels.reserve(static_cast<std::size_t>(device.width) * device.height);
  for (int y = 0; y < device.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
    for (int x = 0; x < device.width; ++x) {
      image.pixels.push_back(MakeColour(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
    }
  }
  return image;
}

void GnomePickerDisplay::MoveToDevice(Point device) {
  m_shell->MovePointer(device.x + 0.5, device.y + 0.5);
  const e2e::DeviceScale& scale = m_shell->Scale();
  m_pointer = {device.x * scale.denominator / scale.numerator,
               device.y * scale.denominator / scale.numerator};
}

void GnomePickerDisplay::MoveTo(Point screen) {
  // The centre of the logical pixel's first device pixel, inside it at any scale.
  const e2e::DeviceScale& scale = m_shell->Scale();
  m_shell->MovePointer(static_cast<double>(screen.x) * scale.numerator / scale.denominator + 0.5,
                       static_cast<double>(screen.y) * scale.numerator / scale.denominator + 0.5);
  m_pointer = screen;
}

void GnomePickerDisplay::Press(Button button) { m_shell->Button(wayland::EvdevCode(button), true); }

void GnomePickerDisplay::Release(Button button) {
  m_shell->Button(wayland::EvdevCode(button), false);
}

void GnomePickerDisplay::TapEscape() { TapKeys({kEscape}); }

void GnomePickerDisplay::Request(const std::string& what, const std::string& action) {
  if (!m_shell->CommandWindow(HUEPICK_APP_ID, action)) {
    throw std::runtime_error("the shell could not " + what + " the window: it has gone");
  }
}

void GnomePickerDisplay::RequestClientSize(Size size) {
  const Rect frame = Window().frame;
  Request("resize", "w.move_resize_frame(true, " + std::to_string(frame.left) + ", " +
                        std::to_string(frame.top) + ", " +
                        std::to_string(size.width + kQtFrame.width) + ", " +
                        std::to_string(size.height + kQtFrame.height) + ")");
}

void GnomePickerDisplay::RequestMaximise() { Request("maximise", "w.maximize(3)"); }

void GnomePickerDisplay::RequestRestore() { Request("restore", "w.unmaximize(3)"); }

void GnomePickerDisplay::RequestMinimise() { Request("minimise", "w.minimize()"); }

void GnomePickerDisplay::RequestActivate() {
  Request("activate", "w.activate(global.get_current_time())");
}

void GnomePickerDisplay::RequestClose() {
  if (!Window().focused) {
    RequestActivate();
    if (!Deadline(kDefaultWait).Await([&] { return Window().focused; })) {
      throw std::runtime_error("the window did not take the focus for Alt+F4");
    }
  }
  TapKeys({kAltL, kF4});
}

bool GnomePickerDisplay::AwaitIdle(std::chrono::milliseconds /*budget*/) {
  // The shell takes the remote desktop's input in order and the program
  // takes its events in that order; that it has taken them in shows on the
  // screen, which the tests await.
  return !ProgramStatus().has_value();
}

std::string GnomePickerDisplay::ReadClipboard() {
  throw std::logic_error("the GNOME display offers no clipboard");
}

std::string GnomePickerDisplay::ProgramOutput() { return e2e::ReadFile(m_program->LogPath()); }

std::string GnomePickerDisplay::Describe() {
  std::ostringstream out;
  out << "pointer at " << m_pointer << " on the monitor";
  return out.str();
}

}  // namespace huepick::gnome
