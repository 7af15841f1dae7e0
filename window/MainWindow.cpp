#include "MainWindow.h"

#include <cmath>
#include <stdexcept>

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

#include "AccessibleFactory.h"
#include "CopyShortcuts.h"
#include "MinimumClientSize.h"
#include "MouseEventState.h"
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

QPoint Floor(QPointF point) {
  return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

}  // namespace

MainWindow::MainWindow(ErrorReport& errors, const AfterLoad& afterLoad)
    : m_ui(std::make_unique<Ui::MainWindow>()),
      m_errors(errors),
      m_main(*this),
      m_router([this](QPointF globalPosition) { return PictureAt(globalPosition); }) {
  QAccessible::installFactory(&AccessibleFactory);
  m_ui->setupUi(this);
  ApplyStoredSettings();
  BindEvents();
  AddCopyShortcuts(*this, *m_ui->FGColorPanel, *m_ui->BGColorPanel);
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

ControlSize MainWindow::HueImgSize() const {
  return {m_ui->HueImg->width(), m_ui->HueImg->height()};
}

ControlSize MainWindow::ColImgSize() const {
  return {m_ui->ColImg->width(), m_ui->ColImg->height()};
}

PictureSurface& MainWindow::HueImgPicture() { return m_ui->HueImg->Picture(); }

PictureSurface& MainWindow::ColImgPicture() { return m_ui->ColImg->Picture(); }

void MainWindow::SetFGColorPanelColor(TColor colour) { m_ui->FGColorPanel->SetColor(colour); }

void MainWindow::SetBGColorPanelColor(TColor colour) { m_ui->BGColorPanel->SetColor(colour); }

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
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle()) {
    if (event->type() == QEvent::Expose && !m_exposed && windowHandle()->isExposed()) {
      m_exposed = true;
      UpdateMinimumSize();
      ClientSizeChanged();
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
      DeliverMouse(*static_cast<QMouseEvent*>(event));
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
  const QSize minimum = MinimumClientSize(m_outerMinimum, FrameOutsideMinimum(windowHandle()));
  if (minimum != minimumSize()) {
    setMinimumSize(minimum);
  }
}

void MainWindow::ClientSizeChanged() {
  m_layout.Apply(ClientSize(), m_scrollX);
  Raise(m_onResize);
  UpdateScrollBar();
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
}

PictureView* MainWindow::PictureAt(QPointF globalPosition) const {
  return qobject_cast<PictureView*>(childAt(Floor(mapFromGlobal(globalPosition))));
}

void MainWindow::mousePressEvent(QMouseEvent* event) { DeliverMouse(*event); }

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event) { DeliverMouse(*event); }

void MainWindow::mouseMoveEvent(QMouseEvent* event) { DeliverMouse(*event); }

void MainWindow::mouseReleaseEvent(QMouseEvent* event) { DeliverMouse(*event); }

void MainWindow::DeliverMouse(const QMouseEvent& event) {
  PictureView* target = m_router.Route(event);
  if (target == nullptr) {
    return;
  }
  const MouseBinding& binding = m_mouseBindings.at(target);
  const QPoint at = Floor(target->mapFromGlobal(event.globalPosition()));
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
