// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "Weston.h"

#include <filesystem>
#include <stdexcept>

#include <QImage>
#include <QString>

#include "Command.h"
#include "Deadline.h"

namespace huepick::weston {
namespace {

using e2e::ChildProcess;
using e2e::Deadline;
using e2e::kDefaultWait;

constexpr const char* kSocket = "huepick-weston";

std::string Configuration() {
  char background[16];
  std::snprintf(background, sizeof background, "0xff%02x%02x%02x", RedOf(WestonSession::kDesktop),
                GreenOf(WestonSession::kDesktop), BlueOf(WestonSession::kDesktop));
  return std::string("[core]\nidle-time=0\n[shell]\nbackground-color=") + background +
         "\npanel-position=none\nlocking=false\nanimation=none\nstartup-animation=none\n";
}

}  // namespace

WestonSession::WestonSession(const std::string& artifactDir, const e2e::DeviceScale& scale)
    : m_artifactDir(artifactDir),
      m_user(wayland::UnprivilegedUser::ForTests(artifactDir + "/useradd.log")),
      m_directory(m_user),
      m_environment({{"HOME", m_directory.Path()},
                     {"XDG_RUNTIME_DIR", m_directory.Path()},
                     {"WAYLAND_DISPLAY", kSocket},
                     {"LANG", "C.UTF-8"}}) {
  const std::string config = m_directory.Write("weston.ini", Configuration());
  m_weston = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(m_environment,
                     {"weston", "--backend=headless-backend.so", "--use-pixman", "--width=1280",
                      "--height=720", "--scale=" + std::to_string(scale.numerator),
                      "--socket=" + std::string(kSocket), "--config=" + config, "--debug"}),
      {},
      artifactDir + "/weston.log"});
  const std::string socket = m_directory.File(kSocket);
  if (!Deadline(kDefaultWait).Await([&] {
        return std::filesystem::exists(socket) || m_weston->Poll().has_value();
      }) ||
      m_weston->Poll().has_value()) {
    throw std::runtime_error("weston " + ChildProcess::Describe(m_weston->Poll()) +
                             " without a socket; see " + artifactDir + "/weston.log");
  }
  std::map<std::string, std::string> programEnvironment = m_environment;
  programEnvironment["QT_QPA_PLATFORM"] = "wayland";
  m_program = std::make_unique<ChildProcess>(ChildProcess::Options{
      m_user.Command(programEnvironment, {m_directory.Install(HUEPICK_EXECUTABLE, "huepick")}),
      {},
      artifactDir + "/huepick.log"});
}

e2e::ClientImage WestonSession::Screenshot() const {
  // It writes wayland-screenshot-<time>.png into its working directory.
  const std::string shots = m_directory.File("shots");
  std::filesystem::remove_all(shots);
  m_directory.Write("shots/.keep", "");
  const e2e::Completed taken = e2e::RunToCompletion(
      {m_user.Command(m_environment,
                      {"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", shots}),
       {},
       m_directory.File("screenshooter.log")},
      kDefaultWait);
  if (!taken.Succeeded()) {
    throw std::runtime_error("weston-screenshooter " + ChildProcess::Describe(taken.status) + ": " +
                             taken.output);
  }
  for (const auto& entry : std::filesystem::directory_iterator(shots)) {
    if (entry.path().extension() != ".png") {
      continue;
    }
    const QImage image =
        QImage(QString::fromStdString(entry.path().string())).convertToFormat(QImage::Format_RGB32);
    e2e::ClientImage shot{{image.width(), image.height()}, {}};
    shot.pixels.reserve(static_cast<std::size_t>(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        shot.pixels.push_back(MakeColour(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
      }
    }
    return shot;
  }
  throw std::runtime_error("weston-screenshooter wrote no picture into " + shots);
}

}  // namespace huepick::weston
