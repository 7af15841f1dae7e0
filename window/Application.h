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

 private:
  ErrorReport m_errors;
};

}  // namespace huepick
