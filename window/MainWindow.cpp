// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/MainWindow.h"

#include <QMouseEvent>
#include <QWindow>

#include "ui_MainWindow.h"
#include "window/FormProperties.h"
#include "window/accessible/PickerSpeech.h"
#include "window/colours/SwatchContrast.h"
#include "window/geometry/DeviceGeometry.h"
#include "window/geometry/WholeDeviceSizeKeeper.h"
#include "window/input/ColourPaste.h"
#include "window/input/CopyShortcuts.h"
#include "window/input/KeyboardPoint.h"
#include "window/input/MouseEventState.h"
#include "window/input/PickerShortcuts.h"
#include "window/input/SwatchExchange.h"
#include "window/screenpick/ScreenPickController.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

MainWindow::MainWindow(ErrorReport& errors, const AfterLoad& afterLoad)
    : m_ui(std::make_unique<Ui::MainWindow>()),
      m_errors(errors),
      m_platform(*m_ui),
      m_main(m_platform),
      m_handlers(m_main),
      m_scaleChanges(*m_ui, [this] { ResizeIfDeviceSizesChanged(); }),
      m_router([this](QPointF devicePosition) { return m_hitTest.At(devicePosition); }) {
  m_ui->setupUi(this);
  m_platform.ShareColImg();
  SetUpForm();
  BindEvents();
  m_wholeDeviceSize = std::make_unique<WholeDeviceSizeKeeper>(*this);
  AddCopyShortcuts(*this, *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  m_swatchContrast = std::make_unique<SwatchContrast>(*m_ui->FGColorPanel, *m_ui->BGColorPanel);
  m_screenPick = std::make_unique<ScreenPickController>(*this, m_platform, m_errors,
                                                        *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  m_swatchExchange =
      std::make_unique<SwatchExchange>(*this, m_platform, *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  if (afterLoad) {
    afterLoad(*this);
  }
  Guarded([this] { m_handlers.Create(); });
  m_keyboardPoint = std::make_unique<KeyboardPoint>(
      m_main, m_platform, *m_ui->HueImg, *m_ui->ColImg,
      [this](const std::function<void()>& handler) { Guarded(handler); });
  m_speech = std::make_unique<PickerSpeech>(m_platform, *m_keyboardPoint, *m_ui->ColImg,
                                            *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  AddPickerShortcuts(*this, *m_keyboardPoint);
  m_colourPaste =
      std::make_unique<ColourPaste>(*this, m_platform, *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  connect(m_colourPaste.get(), &ColourPaste::Refused, this,
          [this](const QString& message) { m_speech->Say(message); });
}

MainWindow::~MainWindow() = default;

void MainWindow::SetUpForm() {
  ApplyFormProperties(*this);
  m_minimumSize = OuterMinimumSize(property("outerMinimumSize").toSize());
  m_minimumSize.Apply(*this);
  setMouseTracking(true);

  // The client area at this moment fixes the anchor distances for good.
  m_layout.Capture(*this, size());
  m_scrolling = std::make_unique<HorizontalScrolling>(*this, [this] { Scrolled(); });
}

void MainWindow::BindEvents() {
  m_handlers.Bind(*this);
  m_hitTest.Capture(*this);
  for (PictureView* picture : findChildren<PictureView*>(Qt::FindDirectChildrenOnly)) {
    picture->installEventFilter(this);
  }
}

void MainWindow::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    m_errors.Show(this, error);
  }
  if (m_speech) {
    m_speech->HandlerRan();
  }
}

QSize MainWindow::ClientSize() const { return {width(), height() - m_scrolling->Height()}; }

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's first exposure is its first size notification: by then the
  // window manager has applied a start request such as maximised, so the
  // first OnResize sees the size the window is shown at.
  windowHandle()->installEventFilter(this);
  m_scaleChanges.Follow(*windowHandle());
  m_scaleBeforeUpdate.Follow(*windowHandle());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
      if (!m_exposed) {
        m_exposed = true;
        m_minimumSize.Apply(*this);
        ClientSizeChanged();
      }
      // A change of scale reaches the window as an exposure at the latest.
      ResizeIfDeviceSizesChanged();
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      DeliverMouse(*static_cast<QWidget*>(watched), *static_cast<QMouseEvent*>(event));
      return true;
    default:
      return false;
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (m_exposed) {
    m_minimumSize.Apply(*this);
    ClientSizeChanged();
  }
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The frame can change with the window manager's decorations.
  m_minimumSize.Apply(*this);
}

void MainWindow::ClientSizeChanged() {
  m_layout.Apply(ClientSize(), m_scrolling->Position());
  m_scaleChanges.Painted();
  Guarded([this] { m_handlers.Resize(); });
  if (m_keyboardPoint != nullptr) {
    m_keyboardPoint->Resized();
  }
  // The bar takes its height from the client area, or gives it back.
  if (m_scrolling->Update(ClientSize().width(), m_layout.ScrollWidth())) {
    ClientSizeChanged();
  }
}

void MainWindow::ResizeIfDeviceSizesChanged() {
  if (m_exposed && m_scaleChanges.DeviceSizesChanged()) {
    ClientSizeChanged();
  }
}

void MainWindow::Scrolled() {
  m_layout.Apply(ClientSize(), m_scrolling->Position());
  ResizeIfDeviceSizesChanged();
}

void MainWindow::mousePressEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::mouseMoveEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::mouseReleaseEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::DeliverMouse(const QWidget& receiver, const QMouseEvent& event) {
  const QPointF devicePosition = DevicePositionOf(receiver, event);
  PictureView* target = m_router.Route(event, devicePosition);
  const bool press =
      event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
  if (press && m_keyboardPoint != nullptr) {
    m_keyboardPoint->HideMarker();
  }
  if (target == nullptr) {
    return;
  }
  const QPoint at = DevicePixelAt(devicePosition - DeviceRect(*target).topLeft());
  const TShiftState shift = ShiftStateOf(event);
  const bool picks = press ? event.button() == Qt::LeftButton || event.button() == Qt::RightButton
                           : shift.Contains(ssLeft) || shift.Contains(ssRight);
  if (target == m_ui->ColImg && picks && m_keyboardPoint != nullptr) {
    m_keyboardPoint->MousePicked(at);
  }
  if (event.type() == QEvent::MouseMove) {
    Guarded([&] { m_handlers.MouseMove(*target, shift, at); });
    return;
  }
  const std::optional<TMouseButton> button = MouseButtonOf(event.button());
  if (button) {
    Guarded([&] { m_handlers.MouseDown(*target, *button, shift, at); });
  }
}

}  // namespace huepick
