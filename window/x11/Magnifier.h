// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace huepick {

// A window beside the pointer showing the device pixels around it enlarged,
// the one a click takes outlined in the middle. It takes no input, and sits
// far enough from the pointer never to cover the pixels it shows.
class Magnifier final : public QWidget {
  Q_OBJECT

 public:
  // Pixels each side of the one under the pointer.
  static constexpr int kReach = 7;
  static constexpr int kSpan = 2 * kReach + 1;

  Magnifier();

  // `pixels` is kSpan x kSpan device pixels centred on `pointer`, a device
  // position on a screen whose device bounds are `screen`.
  void Show(const QImage& pixels, QPoint pointer, const QRect& screen);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_pixels;
};

}  // namespace huepick
