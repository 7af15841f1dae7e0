// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace huepick {

// Keeps a top-level window on Wayland, in its normal state, at a size that
// spans whole device pixels at a fractional scale, and at least its minimum.
// The compositor shows the surface at its logical size times the scale; where
// that is not whole (337 at 1.5 is 505.5), it resamples the whole buffer, and
// no pixel shows as painted. So each side goes down to the next multiple of
// the scale's denominator (2 at 1.5, 4 at 1.25 and 1.75), or up where that
// would go below the minimum, which a compositor's suggestion can. A floating
// window may choose its size, and a smaller one than a configure suggests; a
// maximised or full-screen window takes the size it is given
// (https://wayland.app/protocols/xdg-shell#xdg_toplevel:event:configure).
class WholeDeviceSizeKeeper final : public QObject {
  Q_OBJECT

 public:
  explicit WholeDeviceSizeKeeper(QWidget& window);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Keep(QSize size);

  QWidget& m_window;
};

}  // namespace huepick
