// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/ErrorReport.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace huepick {

ErrorReport::ErrorReport()
    : m_sink([](QWidget* parent, const QString& caption, const QString& message) {
        QMessageBox::critical(parent, caption, message);
      }) {}

void ErrorReport::Show(QWidget* parent, const std::exception& error) const {
  m_sink(parent, QGuiApplication::applicationDisplayName(), QString::fromUtf8(error.what()));
}

}  // namespace huepick
