// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/x11/SharedPicturePresenter.h"

#include <xcb/shm.h>

#include <memory>

#include <QEvent>
#include <QPaintEvent>

#include "window/geometry/DeviceGeometry.h"
#include "window/widgets/PictureView.h"
#include "window/x11/SharedPictureBlock.h"
#include "window/x11/Xcb.h"
#include "window/x11/ZPixmap.h"

namespace huepick {

namespace {

constexpr std::uint8_t kDepth = 24;

xcb_connection_t* SharedMemoryConnection() {
  if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
    return nullptr;
  }
  xcb_connection_t* connection = QtXcbConnection();
  if (connection == nullptr) {
    return nullptr;
  }
  const xcb_query_extension_reply_t* shm = xcb_get_extension_data(connection, &xcb_shm_id);
  return shm != nullptr && shm->present != 0 ? connection : nullptr;
}

}  // namespace

SharedPicturePresenter::SharedPicturePresenter(PictureView& view)
    : QObject(&view), m_view(view), m_connection(SharedMemoryConnection()) {
  if (m_connection == nullptr) {
    return;
  }
  view.installEventFilter(this);
  view.Picture().SetBlockMaker([connection = m_connection](std::size_t words) {
    std::unique_ptr<PixelBlock> block = SharedPictureBlock::Attach(connection, words);
    return block ? std::move(block) : MakeHeapPixelBlock(words);
  });
}

SharedPicturePresenter::~SharedPicturePresenter() {
  if (m_context != 0) {
    xcb_free_gc(m_connection, m_context);
  }
}

bool SharedPicturePresenter::TakesWords(xcb_window_t window) {
  if (window == m_window) {
    return m_windowTakesWords;
  }
  m_window = window;
  const auto geometry =
      Owned(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
  const auto attributes = Owned(xcb_get_window_attributes_reply(
      m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
  m_windowTakesWords =
      geometry != nullptr && attributes != nullptr && geometry->depth == kDepth &&
      TakesScanLineWords(ZPixmapLayoutOf(*xcb_get_setup(m_connection), kDepth, attributes->visual));
  if (m_windowTakesWords) {
    if (m_context != 0) {
      xcb_free_gc(m_connection, m_context);
    }
    m_context = xcb_generate_id(m_connection);
    const std::uint32_t noExposures = 0;
    xcb_create_gc(m_connection, m_context, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
  }
  return m_windowTakesWords;
}

void SharedPicturePresenter::Watch(QWindow* window) {
  if (m_watched != window) {
    if (m_watched != nullptr) {
      m_watched->removeEventFilter(this);
    }
    m_watched = window;
    window->installEventFilter(this);
  }
}

bool SharedPicturePresenter::Present() {
  // What is drawn over the picture comes with Qt's repaint.
  if (m_connection == nullptr || !m_view.isVisible() || m_view.ShowsOverlay()) {
    return false;
  }
  QWindow* window = m_view.window()->windowHandle();
  const auto* block = dynamic_cast<const SharedPictureBlock*>(m_view.Picture().Block());
  const QRect device = DeviceRect(m_view);
  const PictureSurface& picture = m_view.Picture();
  // The whole control from the picture, unhidden by any other control.
  if (window == nullptr || !window->isExposed() || block == nullptr ||
      picture.Width() < device.width() || picture.Height() < device.height() ||
      m_view.visibleRegion() != QRegion(m_view.rect()) || !TakesWords(window->winId())) {
    return false;
  }
  Watch(window);
  // Checked, so the reply to the check is also the sign that the server has
  // put the words on the window.
  const auto error = Owned(xcb_request_check(
      m_connection,
      xcb_shm_put_image_checked(
          m_connection, m_window, m_context, static_cast<std::uint16_t>(picture.Width()),
          static_cast<std::uint16_t>(picture.Height()), 0, 0,
          static_cast<std::uint16_t>(device.width()), static_cast<std::uint16_t>(device.height()),
          static_cast<std::int16_t>(device.x()), static_cast<std::int16_t>(device.y()), kDepth,
          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, block->Segment(), 0)));
  if (error) {
    return false;
  }
  m_backingStoreStale = true;
  return true;
}

bool SharedPicturePresenter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      if (watched == &m_view &&
          (QRegion(m_view.rect()) - static_cast<QPaintEvent*>(event)->region()).isEmpty()) {
        m_backingStoreStale = false;
      }
      break;
    case QEvent::Expose:
    case QEvent::Move:
      // Before Qt flushes its backing store to the screen.
      if (m_backingStoreStale) {
        m_view.update();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace huepick
