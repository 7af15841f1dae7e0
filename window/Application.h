// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QLocale>
#include <QTranslator>

#include "window/ErrorReport.h"

namespace huepick {

// The application object: a stable name for window-manager rules to match,
// the "MAINICON" icon, the report for errors that escape a handler, what
// assistive technology learns of the window's controls, and the translation
// of the accessible texts into the user's language.
class Application final : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  [[nodiscard]] ErrorReport& Errors() { return m_errors; }

  // Translates what windows made from now on tell assistive technology; a
  // language without a translation gets the English source texts.
  void UseLanguageOf(const QLocale& locale);

  // Ends the program with `code` once the window has gone; returns it where
  // the application's own teardown is safe to run.
  [[nodiscard]] int Finish(int code) const;

 private:
  ErrorReport m_errors;
  QTranslator m_translator;
};

}  // namespace huepick
