#include "MainWindow.h"

#include <stdexcept>

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include "AccessibleFactory.h"
#include "CopyShortcuts.h"
#include "DeviceGeometry.h"
#include "MinimumClientSize.h"
#include "MinimumSizeKeeper.h"
#include "MouseEventState.h"
#include "ScreenPick.h"
#include "SwatchContrast.h"
#include "SwatchPanel.h"
#include "TickCount.h"
#include "ValueLabel.h"
#include "ui_MainWindow.h"

namespace huepick {

namespace {

template <typename Handler>
Handler Resolve(const QObject& object, const char* event,
                const std::map<QString, Handler>& handlers) {
  const QVariant name = object.property(event);
  if (!name.isValid()) {
    return nullptr;
  }
  const auto found = handlers.find(name.toString());
  if (found == handlers.end()) {
    throw std::logic_error("No handler " + name.toString().toStdString() + " for " + event);
  }
  return found->second;
}

ControlSize DeviceSizeOf(const QWidget& control) {
  const QRect device = DeviceRect(control);
  return {device.width(), device.height()};
}

}  // namespace

MainWindow::MainWindow(ErrorReport& errors, const AfterLoad& afterLoad)
    : m_ui(std::make_unique<Ui::MainWindow>()),
      m_errors(errors),
      m_main(*this),
      m_router([this](QPointF devicePosition) { return PictureAt(devicePosition); }) {
  QAccessible::installFactory(&AccessibleFactory);
  m_ui->setupUi(this);
  ApplyStoredSettings();
  BindEvents();
  AddCopyShortcuts(*this, *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  new MinimumSizeKeeper(*this);
  new SwatchContrast(*m_ui->FGColorPanel, *m_ui->BGColorPanel);
  new ScreenPick(*this, *this, m_errors, *m_ui->FGColorPanel, *m_ui->BGColorPanel);
  if (afterLoad) {
    afterLoad(*this);
  }
  Raise(m_onCreate);
}

MainWindow::~MainWindow() = default;

void MainWindow::ApplyStoredSettings() {
  QFont font = this->font();
  font.setPixelSize(property("fontPixelSize").toInt());
  setFont(font);
  for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // Clicks on a label belong to the window, as they would with no label there.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (label->property("autoSize").toBool()) {
      label->adjustSize();
    }
  }
  // The stored position is the frame's corner, used as it is: not moved onto a monitor.
  move(property("framePosition").toPoint());
  m_outerMinimum = property("outerMinimumSize").toSize();
  UpdateMinimumSize();
  setMouseTracking(true);

  // The client area at this moment fixes the anchor distances for good.
  m_layout.Capture(*this, size());
  m_scrollBar = new QScrollBar(Qt::Horizontal, this);
  m_scrollBar->setObjectName(QStringLiteral("HorzScrollBar"));
  m_scrollBar->setFocusPolicy(Qt::NoFocus);
  m_scrollBar->setAccessibleName(tr("Horizontal scrolling"));
  m_scrollBar->setAccessibleDescription(
      tr("Shown while the window is too narrow for all of its controls."));
  m_scrollBar->hide();
  connect(m_scrollBar, &QScrollBar::valueChanged, this, &MainWindow::Scrolled);
}

void MainWindow::BindEvents() {
  static const std::map<QString, NotifyEvent> notifyHandlers = {
      {QStringLiteral("FormCreate"), &TMain::FormCreate},
      {QStringLiteral("FormResize"), &TMain::FormResize}};
  static const std::map<QString, MouseDownEvent> mouseDownHandlers = {
      {QStringLiteral("HueImgMouseDown"), &TMain::HueImgMouseDown},
      {QStringLiteral("ColImgMouseDown"), &TMain::ColImgMouseDown}};
  static const std::map<QString, MouseMoveEvent> mouseMoveHandlers = {
      {QStringLiteral("HueImgMouseMove"), &TMain::HueImgMouseMove},
      {QStringLiteral("ColImgMouseMove"), &TMain::ColImgMouseMove}};

  m_onCreate = Resolve(*this, "OnCreate", notifyHandlers);
  m_onResize = Resolve(*this, "OnResize", notifyHandlers);
  for (PictureView* picture : findChildren<PictureView*>(Qt::FindDirectChildrenOnly)) {
    m_mouseBindings[picture] = {Resolve(*picture, "OnMouseDown", mouseDownHandlers),
                                Resolve(*picture, "OnMouseMove", mouseMoveHandlers)};
    picture->installEventFilter(this);
  }
}

void MainWindow::Raise(NotifyEvent handler) {
  if (handler != nullptr) {
    Guarded([this, handler] { (m_main.*handler)(&m_main); });
  }
}

void MainWindow::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    m_errors.Show(this, error);
  }
}

// In device pixels, so the pictures are painted for the pixels they cover on
// the screen, at any scale.
ControlSize MainWindow::HueImgSize() const { return DeviceSizeOf(*m_ui->HueImg); }

ControlSize MainWindow::ColImgSize() const { return DeviceSizeOf(*m_ui->ColImg); }

PictureSurface& MainWindow::HueImgPicture() { return m_ui->HueImg->Picture(); }

PictureSurface& MainWindow::ColImgPicture() { return m_ui->ColImg->Picture(); }

void MainWindow::SetFGColorPanelColor(TColor colour) { m_ui->FGColorPanel->SetColour(colour); }

void MainWindow::SetBGColorPanelColor(TColor colour) { m_ui->BGColorPanel->SetColour(colour); }

void MainWindow::SetLabel2Caption(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  m_ui->Label2->SetCaption(text, tr("%1 ms").arg(text));
}

// Before the window is shown, there is nothing on the screen to repaint.
void MainWindow::RepaintColImg() { m_ui->ColImg->repaint(); }

// Qt composes every repaint of a widget off-screen already and puts it on the
// screen in one step, so there is nothing to switch on.
void MainWindow::SetDoubleBuffered(bool /*on*/) {}

std::uint32_t MainWindow::GetTickCount() { return SteadyTickCount(); }

QSize MainWindow::ClientSize() const {
  return {width(), height() - (m_scrollBarShown ? m_scrollBar->height() : 0)};
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's first exposure is its first size notification: by then the
  // window manager has applied a start request such as maximised, so the
  // first OnResize sees the size the window is shown at.
  windowHandle()->installEventFilter(this);
  connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::ScreenChanged,
          Qt::UniqueConnection);
  ScreenChanged(windowHandle()->screen());
}

void MainWindow::ScreenChanged(QScreen* screen) {
  disconnect(m_screenScale);
  if (screen != nullptr) {
    // The scale follows the screen's logical dots per inch.
    m_screenScale = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                            &MainWindow::ResizeIfDeviceSizesChanged);
  }
  ResizeIfDeviceSizesChanged();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && windowHandle()->isExposed()) {
      if (!m_exposed) {
        m_exposed = true;
        UpdateMinimumSize();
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
    UpdateMinimumSize();
    ClientSizeChanged();
  }
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The frame can change with the window manager's decorations.
  UpdateMinimumSize();
}

void MainWindow::UpdateMinimumSize() {
  // The frame the window manager draws on X11, the one Qt draws itself on a
  // Wayland compositor that leaves it to the program, and none where the
  // compositor draws its own: a Wayland program does not learn that one. A
  // maximised or full-screen window loses its frame; the minimum is for the
  // frame it gets back when restored.
  const QWindow* window = windowHandle();
  if (window != nullptr && window->screen() != nullptr &&
      !HasNormalFrame(windowState(), window->frameGeometry().size(),
                      window->screen()->availableSize())) {
    return;
  }
  const QSize minimum =
      MinimumClientSize(m_outerMinimum, window ? window->frameMargins() : QMargins());
  if (minimum != minimumSize()) {
    setMinimumSize(minimum);
  }
}

void MainWindow::ClientSizeChanged() {
  m_layout.Apply(ClientSize(), m_scrollX);
  m_resizedHueImg = DeviceRect(*m_ui->HueImg).size();
  m_resizedColImg = DeviceRect(*m_ui->ColImg).size();
  Raise(m_onResize);
  UpdateScrollBar();
}

void MainWindow::ResizeIfDeviceSizesChanged() {
  if (m_exposed && (DeviceRect(*m_ui->HueImg).size() != m_resizedHueImg ||
                    DeviceRect(*m_ui->ColImg).size() != m_resizedColImg)) {
    ClientSizeChanged();
  }
}

void MainWindow::UpdateScrollBar() {
  const int clientWidth = ClientSize().width();
  const bool needed = clientWidth < m_layout.ScrollWidth();
  if (needed) {
    m_scrollBar->setRange(0, m_layout.ScrollWidth() - clientWidth);
    m_scrollBar->setPageStep(clientWidth);
  }
  if (needed == m_scrollBarShown) {
    PlaceScrollBar();
    return;
  }
  m_scrollBarShown = needed;
  PlaceScrollBar();
  m_scrollBar->setVisible(needed);
  if (!needed) {
    m_scrollBar->setValue(0);
  }
  // The bar takes its height from the client area, or gives it back.
  ClientSizeChanged();
}

void MainWindow::PlaceScrollBar() {
  const int barHeight = m_scrollBar->sizeHint().height();
  m_scrollBar->setGeometry(0, height() - barHeight, width(), barHeight);
}

void MainWindow::Scrolled(int position) {
  m_scrollX = position;
  m_layout.Apply(ClientSize(), m_scrollX);
  ResizeIfDeviceSizesChanged();
}

// What the screen shows there decides, so a device pixel belongs to the
// control that painted it, at any scale.
PictureView* MainWindow::PictureAt(QPointF devicePosition) const {
  const QPoint pixel = DevicePixelAt(devicePosition);
  // Scrolled off the client area's left edge, the square is no longer under
  // the pointer there, even though its rectangle still reaches that far.
  if (!QRect(QPoint(0, 0), DeviceRect(*this).size()).contains(pixel)) {
    return nullptr;
  }
  for (const auto& [picture, binding] : m_mouseBindings) {
    if (picture->isVisible() && DeviceRect(*picture).contains(pixel)) {
      return picture;
    }
  }
  return nullptr;
}

void MainWindow::mousePressEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::mouseMoveEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::mouseReleaseEvent(QMouseEvent* event) { DeliverMouse(*this, *event); }

void MainWindow::DeliverMouse(const QWidget& receiver, const QMouseEvent& event) {
  const QPointF devicePosition = DevicePositionOf(receiver, event);
  PictureView* target = m_router.Route(event, devicePosition);
  if (target == nullptr) {
    return;
  }
  const MouseBinding& binding = m_mouseBindings.at(target);
  const QPoint at = DevicePixelAt(devicePosition - DeviceRect(*target).topLeft());
  const TShiftState shift = ShiftStateOf(event);
  if (event.type() == QEvent::MouseMove) {
    if (binding.onMouseMove != nullptr) {
      Guarded([&] { (m_main.*binding.onMouseMove)(target, shift, at.x(), at.y()); });
    }
    return;
  }
  const std::optional<TMouseButton> button = MouseButtonOf(event.button());
  if (binding.onMouseDown != nullptr && button) {
    Guarded([&] { (m_main.*binding.onMouseDown)(target, *button, shift, at.x(), at.y()); });
  }
}

}  // namespace huepick
