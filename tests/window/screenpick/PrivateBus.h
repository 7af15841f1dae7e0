// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace huepick::testing {

// A D-Bus session bus of the test's own, which activates nothing: whatever
// answers on it the test started itself.
class PrivateBus {
 public:
  // `name` tells the buses of one test apart; `configDirectory` holds its configuration.
  PrivateBus(const QString& name, const QString& configDirectory);
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;
  ~PrivateBus();

  [[nodiscard]] bool Started() const { return !m_address.isEmpty(); }
  [[nodiscard]] const QString& Address() const { return m_address; }
  [[nodiscard]] QDBusConnection Connection() const;

  // Starts `program` with the bus as its session bus and `environment` added.
  [[nodiscard]] bool Run(const QString& program, const QStringList& arguments,
                         const QStringList& environment = {});
  // Waits, bounded, until `service` has an owner on the bus.
  [[nodiscard]] bool WaitForService(const QString& service) const;

 private:
  QString m_name;
  QString m_address;
  QProcess m_daemon;
  std::vector<std::unique_ptr<QProcess>> m_programs;
};

}  // namespace huepick::testing
