// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <xcb/xcb.h>

#include <QObject>
#include <QPointer>
#include <QWindow>

namespace huepick {

class PictureView;

// Shows a picture control's picture on X11 straight from memory the X server
// reads (MIT-SHM): the painter's words go to the window as they are, with no
// copy into Qt's backing store. A window of depth 24 ignores their top byte.
// Where the platform is not X11, the server lacks MIT-SHM or cannot attach
// our memory (or QT_XCB_NO_MITSHM is set, as for Qt's own images), or the
// window is of another format, it does nothing, and Qt's repaint takes over.
class SharedPicturePresenter final : public QObject {
  Q_OBJECT

 public:
  // Gives `view`'s picture memory the X server can read, where it can.
  explicit SharedPicturePresenter(PictureView& view);
  ~SharedPicturePresenter() override;
  SharedPicturePresenter(const SharedPicturePresenter&) = delete;
  SharedPicturePresenter& operator=(const SharedPicturePresenter&) = delete;

  // Puts the control's area of the picture on its window and returns once
  // the server has done so; false, having done nothing, where this path
  // cannot show it whole.
  bool Present();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the server takes the words as they are for `window`.
  bool TakesWords(xcb_window_t window);
  void Watch(QWindow* window);

  PictureView& m_view;
  // Null where this path is not available.
  xcb_connection_t* m_connection = nullptr;
  xcb_window_t m_window = 0;
  bool m_windowTakesWords = false;
  xcb_gcontext_t m_context = 0;
  QPointer<QWindow> m_watched;
  // Qt's backing store still holds an older picture where the control is:
  // whatever Qt puts on the screen from it without painting the control
  // again (after an exposure or a move) must be painted afresh.
  bool m_backingStoreStale = false;
};

}  // namespace huepick
