#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QTest>

#include "Application.h"
#include "MainWindow.h"
#include "PictureView.h"
#include "SwatchPanel.h"
#include "ValueLabel.h"

namespace huepick::testing {

struct Report {
  QString caption;
  QString message;
};

// A window built as the program builds it, with the error report recorded
// instead of shown, and its controls at hand.
class ShownWindow {
 public:
  explicit ShownWindow(const MainWindow::AfterLoad& afterLoad = {}) {
    Errors().SetSink([this](QWidget* /*parent*/, const QString& caption, const QString& message) {
      reports.push_back({caption, message});
    });
    window = std::make_unique<MainWindow>(Errors(), afterLoad);
  }
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;
  ~ShownWindow() { Errors() = ErrorReport(); }

  static ErrorReport& Errors() { return static_cast<Application*>(qApp)->Errors(); }

  [[nodiscard]] bool Show() {
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
  }

  // Resizes the client area and lets the window system deliver it.
  void ResizeClient(QSize size) {
    window->resize(size);
    QCoreApplication::processEvents();
  }

  [[nodiscard]] PictureView& HueImg() const { return Child<PictureView>("HueImg"); }
  [[nodiscard]] PictureView& ColImg() const { return Child<PictureView>("ColImg"); }
  [[nodiscard]] QLabel& Label1() const { return Child<QLabel>("Label1"); }
  [[nodiscard]] ValueLabel& Label2() const { return Child<ValueLabel>("Label2"); }
  [[nodiscard]] SwatchPanel& FGColorPanel() const { return Child<SwatchPanel>("FGColorPanel"); }
  [[nodiscard]] SwatchPanel& BGColorPanel() const { return Child<SwatchPanel>("BGColorPanel"); }
  [[nodiscard]] QWidget& ScrollBar() const { return Child<QWidget>("HorzScrollBar"); }

  std::vector<Report> reports;
  std::unique_ptr<MainWindow> window;

 private:
  template <typename T>
  T& Child(const char* name) const {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    Q_ASSERT(child != nullptr);
    return *child;
  }
};

}  // namespace huepick::testing
