// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleInterface>
#include <QObject>
#include <QString>

namespace huepick {

// For QAccessible::installFactory: the roles Qt cannot guess for the
// window's own classes, and the swatches' and Label2's values in their names.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

}  // namespace huepick
