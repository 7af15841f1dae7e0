// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/WindowPlatform.h"

#include "core/TickCount.h"
#include "ui_MainWindow.h"
#include "window/geometry/DeviceGeometry.h"
#include "window/widgets/ControlRepaint.h"
#ifdef HUEPICK_X11
#include "window/x11/SharedPicturePresenter.h"
#endif

namespace huepick {

namespace {

ControlSize DeviceSizeOf(const QWidget& control) {
  const QRect device = DeviceRect(control);
  return {device.width(), device.height()};
}

}  // namespace

// In device pixels, so the pictures are painted for the pixels they cover on
// the screen, at any scale.
ControlSize WindowPlatform::HueImgSize() const { return DeviceSizeOf(*m_form.HueImg); }

ControlSize WindowPlatform::ColImgSize() const { return DeviceSizeOf(*m_form.ColImg); }

PictureSurface& WindowPlatform::HueImgPicture() { return m_form.HueImg->Picture(); }

PictureSurface& WindowPlatform::ColImgPicture() { return m_form.ColImg->Picture(); }

void WindowPlatform::SetFGColorPanelColor(TColor colour) { m_form.FGColorPanel->SetColour(colour); }

void WindowPlatform::SetBGColorPanelColor(TColor colour) { m_form.BGColorPanel->SetColour(colour); }

void WindowPlatform::SetLabel2Caption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  m_form.Label2->SetCaption(text, tr("%1 ms").arg(text));
}

// Before the window is shown, there is nothing on the screen to repaint.
void WindowPlatform::RepaintColImg() {
#ifdef HUEPICK_X11
  if (m_colImgPresenter != nullptr && m_colImgPresenter->Present()) {
    return;
  }
#endif
  RepaintControl(*m_form.ColImg);
}

void WindowPlatform::ShareColImg() {
#ifdef HUEPICK_X11
  m_colImgPresenter = new SharedPicturePresenter(*m_form.ColImg);
#endif
}

// Qt composes every repaint of a widget off-screen already and puts it on the
// screen in one step, so there is nothing to switch on.
void WindowPlatform::SetDoubleBuffered(bool /*on*/) {}

std::uint32_t WindowPlatform::GetTickCount() { return SteadyTickCount(); }

}  // namespace huepick
