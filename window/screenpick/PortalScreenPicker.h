// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include "window/screenpick/ScreenPicker.h"

namespace huepick {

// Picks through xdg-desktop-portal's Screenshot.PickColor: the portal lets
// the user choose a pixel and answers on a Request object with three doubles
// from 0 to 1. Whether the portal can pick at all is asked once, on creation,
// from the Screenshot interface's version (PickColor came with version 2).
class PortalScreenPicker final : public ScreenPicker {
  Q_OBJECT

 public:
  // A person may look for the pixel a while; a portal silent for longer has
  // lost the request.
  static constexpr std::chrono::milliseconds kReplyBound{120'000};

  explicit PortalScreenPicker(QDBusConnection bus,
                              std::chrono::milliseconds replyBound = kReplyBound);

  [[nodiscard]] QString Unavailable() const override { return m_unavailable; }
  void Pick() override;

 private slots:
  // Request.Response(u response, a{sv} results).
  void Responded(uint response, const QVariantMap& results);

 private:
  void VersionAnswered(QDBusPendingCallWatcher* watcher);
  void PickAnswered(QDBusPendingCallWatcher* watcher);
  void Listen(const QString& requestPath);
  void Unlisten();
  // Also stops waiting for the answer.
  void StopListening();
  void Fail(const QString& message);
  void TimedOut();

  QDBusConnection m_bus;
  QString m_unavailable;
  QString m_requestPath;
  QTimer m_replyTimer;
};

}  // namespace huepick
