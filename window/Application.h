#pragma once

#include <QApplication>

#include "ErrorReport.h"

namespace huepick {

// The application object: a stable name for window-manager rules to match,
// the "MAINICON" icon, and the report for errors that escape a handler.
class Application final : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  [[nodiscard]] ErrorReport& Errors() { return m_errors; }

  // Ends the program with `code` once the window has gone; returns it where
  // the application's own teardown is safe to run.
  [[nodiscard]] int Finish(int code) const;

 private:
  ErrorReport m_errors;
};

}  // namespace huepick
