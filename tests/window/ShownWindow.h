// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <vector>

#include <QString>
#include <QTest>

#include "ScopedLastHueY.h"
#include "window/Application.h"
#include "window/MainWindow.h"
#include "window/widgets/PictureView.h"
#include "window/widgets/SwatchPanel.h"
#include "window/widgets/ValueLabel.h"

namespace huepick::testing {

struct Report {
  QString caption;
  QString message;
};

// A window built as the program builds it, with the error report recorded
// instead of shown, and its controls at hand. It starts from row 0 of the bar
// and puts LastHueY back when it goes.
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

  // Resizes the client area and waits, with a bound, until the window system has delivered it;
  // a size under the window's minimum comes out at the minimum.
  [[nodiscard]] bool ResizeClient(QSize size) {
    const QSize expected = size.expandedTo(window->minimumSize());
    window->resize(size);
    QCoreApplication::processEvents();
    return QTest::qWaitFor([&] { return window->size() == expected; }, kWaitMs);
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
  static constexpr int kWaitMs = 5000;

  // A control the window lacks fails the running test, naming it; the test goes on with a
  // stand-in of the same type, so it stops at its next check instead of crashing.
  template <typename T>
  T& Child(const char* name) const {
    if (T* child = window->findChild<T*>(QString::fromLatin1(name))) {
      return *child;
    }
    QTest::qFail(
        qPrintable(QStringLiteral("the window has no control named %1 of type %2")
                       .arg(QLatin1String(name), QLatin1String(T::staticMetaObject.className()))),
        __FILE__, __LINE__);
    auto standIn = std::make_unique<T>();
    T& control = *standIn;
    m_standIns.push_back(std::move(standIn));
    return control;
  }

  ScopedLastHueY m_lastHueY;
  mutable std::vector<std::unique_ptr<QWidget>> m_standIns;
};

}  // namespace huepick::testing
