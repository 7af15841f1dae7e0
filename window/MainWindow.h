// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "core/Unit1.h"
#include "window/ErrorReport.h"
#include "window/HandlerBinding.h"
#include "window/WindowPlatform.h"
#include "window/geometry/AnchorLayout.h"
#include "window/geometry/HorizontalScrolling.h"
#include "window/geometry/OuterMinimumSize.h"
#include "window/geometry/ScaleBeforeUpdate.h"
#include "window/geometry/ScaleChanges.h"
#include "window/input/MouseRouter.h"
#include "window/input/PictureHitTest.h"

namespace Ui {
class MainWindow;
}

namespace huepick {

class ColourPaste;
class KeyboardPoint;
class PickerSpeech;
class ScreenPickController;
class SwatchContrast;
class SwatchExchange;
class WholeDeviceSizeKeeper;

// The picker's one window: loads its stored description, runs the resize
// handling whenever its client area or its scale changes, and routes the
// pointer's events to the picture they reach. Which of TMain's handlers each
// stored handler name calls is in HandlerBinding.
class MainWindow final : public QWidget {
  Q_OBJECT

 public:
  using AfterLoad = std::function<void(MainWindow&)>;

  // `afterLoad` runs once the description is loaded, just before OnCreate.
  explicit MainWindow(ErrorReport& errors, const AfterLoad& afterLoad = {});
  ~MainWindow() override;

  // What the picker reaches the window through.
  [[nodiscard]] WindowPlatform& Platform() { return m_platform; }

  // The client area the anchors and the handlers see: without the scroll bar.
  [[nodiscard]] QSize ClientSize() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetUpForm();
  void BindEvents();
  // Runs one handler; an error that escapes it is reported and goes no further.
  void Guarded(const std::function<void()>& handler);
  void ClientSizeChanged();
  // Runs the resize handling when a picture would now be painted at another
  // device size: after scrolling at a fractional scale, or on another scale.
  void ResizeIfDeviceSizesChanged();
  void Scrolled();
  void DeliverMouse(const QWidget& receiver, const QMouseEvent& event);

  std::unique_ptr<Ui::MainWindow> m_ui;
  ErrorReport& m_errors;
  WindowPlatform m_platform;
  TMain m_main;
  HandlerBinding m_handlers;
  ScaleChanges m_scaleChanges;
  ScaleBeforeUpdate m_scaleBeforeUpdate;
  AnchorLayout m_layout;
  PictureHitTest m_hitTest;
  MouseRouter m_router;
  std::unique_ptr<HorizontalScrolling> m_scrolling;
  // Set by the first exposure; size notifications before it lay out nothing.
  bool m_exposed = false;
  OuterMinimumSize m_minimumSize;
  // Made once the form is loaded; each goes before the controls it works on.
  std::unique_ptr<WholeDeviceSizeKeeper> m_wholeDeviceSize;
  std::unique_ptr<SwatchContrast> m_swatchContrast;
  std::unique_ptr<ScreenPickController> m_screenPick;
  std::unique_ptr<SwatchExchange> m_swatchExchange;
  // Made after OnCreate, so start-up says nothing.
  std::unique_ptr<KeyboardPoint> m_keyboardPoint;
  std::unique_ptr<PickerSpeech> m_speech;
  std::unique_ptr<ColourPaste> m_colourPaste;
};

}  // namespace huepick
