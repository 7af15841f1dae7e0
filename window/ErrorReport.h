// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <functional>
#include <utility>

#include <QString>
#include <QWidget>

namespace huepick {

// Reports an error that escaped an event handler: by default in a modal
// message box with an error icon, captioned with the application's title.
class ErrorReport {
 public:
  using Sink = std::function<void(QWidget* parent, const QString& caption, const QString& message)>;

  ErrorReport();

  // Tests put a recorder in place of the message box.
  void SetSink(Sink sink) { m_sink = std::move(sink); }

  void Show(QWidget* parent, const std::exception& error) const;

 private:
  Sink m_sink;
};

}  // namespace huepick
