// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "PrivateBus.h"

#include <sys/prctl.h>

#include <csignal>

#include <QDBusConnectionInterface>
#include <QFile>
#include <QTest>

#include "PrivateBusConfig.h"

namespace huepick::testing {

namespace {

constexpr int kStartMs = 10'000;

// Whatever becomes of the test, what it started goes with it.
void EndWithParent(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

}  // namespace

PrivateBus::PrivateBus(const QString& name, const QString& configDirectory) : m_name(name) {
  const QString config = configDirectory + QStringLiteral("/bus.conf");
  QFile file(config);
  if (!file.exists() && (!file.open(QIODevice::WriteOnly) || file.write(kPrivateBusConfig) < 0)) {
    return;
  }
  file.close();
  m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  EndWithParent(m_daemon);
  m_daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
  if (!m_daemon.waitForStarted(kStartMs)) {
    return;
  }
  if (!m_daemon.waitForReadyRead(kStartMs) ||
      !QTest::qWaitFor([this] { return m_daemon.canReadLine(); }, kStartMs)) {
    return;
  }
  m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
  QDBusConnection::disconnectFromBus(m_name);
  for (auto& program : m_programs) {
    program->terminate();
    if (!program->waitForFinished(kStartMs)) {
      program->kill();
      program->waitForFinished(kStartMs);
    }
  }
  m_daemon.terminate();
  m_daemon.waitForFinished(kStartMs);
}

QDBusConnection PrivateBus::Connection() const {
  return QDBusConnection::connectToBus(m_address, m_name);
}

bool PrivateBus::Run(const QString& program, const QStringList& arguments,
                     const QStringList& environment) {
  auto process = std::make_unique<QProcess>();
  QStringList variables = QProcessEnvironment::systemEnvironment().toStringList();
  variables << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=") + m_address << environment;
  process->setEnvironment(variables);
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  EndWithParent(*process);
  process->start(program, arguments);
  const bool started = process->waitForStarted(kStartMs);
  m_programs.push_back(std::move(process));
  return started;
}

bool PrivateBus::WaitForService(const QString& service) const {
  const QDBusConnection bus = Connection();
  return QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(service).value(); },
                         kStartMs);
}

}  // namespace huepick::testing
