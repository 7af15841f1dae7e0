// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// What KWin shows in a rectangle of its layout, through its ScreenShot2 D-Bus
// interface, in device pixels as KWin composed them, written as a binary PPM.
//   huepick_kwin_screenshot X Y WIDTH HEIGHT PATH   (the rectangle in logical pixels)

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QImage>
#include <QVariantMap>

namespace {

constexpr int kReadTimeoutMs = 10000;

// `size` bytes from `fd`, or fewer if the writer stops short.
QByteArray Read(int fd, qsizetype size) {
  QByteArray data;
  char buffer[65536];
  while (data.size() < size) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, kReadTimeoutMs) <= 0) {
      break;
    }
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    data.append(buffer, got);
  }
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s X Y WIDTH HEIGHT PATH\n", argv[0]);
    return 2;
  }
  QDBusInterface screenshot("org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                            "org.kde.KWin.ScreenShot2");
  int pipeFds[2];
  if (!screenshot.isValid() || pipe2(pipeFds, O_CLOEXEC) != 0) {
    std::fprintf(stderr, "no ScreenShot2: %s\n", qPrintable(screenshot.lastError().message()));
    return 1;
  }
  // Device pixels, not the picture scaled down to logical ones.
  const QVariantMap options{{"native-resolution", true}, {"include-cursor", false}};
  QDBusPendingCall call = [&] {
    const QDBusUnixFileDescriptor writeEnd(pipeFds[1]);
    return screenshot.asyncCall("CaptureArea", QString(argv[1]).toInt(), QString(argv[2]).toInt(),
                                QString(argv[3]).toUInt(), QString(argv[4]).toUInt(), options,
                                QVariant::fromValue(writeEnd));
  }();
  // KWin answers with the picture's size and format, then writes it.
  close(pipeFds[1]);
  call.waitForFinished();
  const QDBusPendingReply<QVariantMap> reply(call);
  if (reply.isError()) {
    std::fprintf(stderr, "CaptureArea failed: %s\n", qPrintable(reply.error().message()));
    return 1;
  }
  const QVariantMap results = reply.value();
  const int width = results["width"].toInt();
  const int height = results["height"].toInt();
  const int stride = results["stride"].toInt();
  const auto format = static_cast<QImage::Format>(results["format"].toInt());
  const QByteArray data = Read(pipeFds[0], qsizetype{stride} * height);
  close(pipeFds[0]);
  if (width <= 0 || height <= 0 || data.size() < static_cast<qsizetype>(stride) * height) {
    std::fprintf(stderr, "CaptureArea gave %d x %d, stride %d, and %lld bytes\n", width, height,
                 stride, static_cast<long long>(data.size()));
    return 1;
  }
  const QImage image =
      QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride, format)
          .convertToFormat(QImage::Format_RGB888);
  std::ofstream out(argv[5], std::ios::binary);
  out << "P6\n" << width << " " << height << "\n255\n";
  for (int y = 0; y < height; ++y) {
    out.write(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype{3} * width);
  }
  return out.good() ? 0 : 1;
}
