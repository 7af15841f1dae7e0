// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

// Writes the program's icon enlarged by a whole factor, each source pixel becoming a square
// block, so that every size in the icon theme shows the same pixel drawing, never a blurred one.
//
//   huepick_scale_icon SOURCE OUTPUT.png SIZE
#include <cstdio>

#include <QCoreApplication>
#include <QImage>
#include <QStringList>

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "huepick_scale_icon: %s\n", qPrintable(message));
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Reading .ico and other formats goes through Qt's image plug-ins, which need the application.
  const QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 4) return Fail(QStringLiteral("usage: SOURCE OUTPUT.png SIZE"));

  const QImage source = QImage(args[1]).convertToFormat(QImage::Format_ARGB32);
  if (source.isNull()) return Fail(QStringLiteral("cannot read %1").arg(args[1]));
  if (source.width() != source.height())
    return Fail(QStringLiteral("%1 is not square").arg(args[1]));

  bool isNumber = false;
  const int size = args[3].toInt(&isNumber);
  if (!isNumber || size < source.width() || size % source.width() != 0)
    return Fail(QStringLiteral("size %1 is not a multiple of %2").arg(args[3]).arg(source.width()));

  const int factor = size / source.width();
  QImage scaled(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y / factor));
    auto* to = reinterpret_cast<QRgb*>(scaled.scanLine(y));
    for (int x = 0; x < size; ++x) to[x] = from[x / factor];
  }
  if (!scaled.save(args[2], "PNG")) return Fail(QStringLiteral("cannot write %1").arg(args[2]));
  return 0;
}
