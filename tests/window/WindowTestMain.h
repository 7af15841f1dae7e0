// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QTest>

#include "window/Application.h"

// Runs a Qt Test class under the program's own application object, so the
// tests see its name, its icon and its error report.
#define HUEPICK_WINDOW_TEST_MAIN(TestClass)       \
  int main(int argc, char** argv) {               \
    huepick::Application application(argc, argv); \
    TestClass test;                               \
    return QTest::qExec(&test, argc, argv);       \
  }
