// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QString>

#include "DropTarget.h"

// huepick_e2e_drop_target X Y: opens the drop target with its frame's corner at (X, Y).
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 3) {
    return 2;
  }
  huepick::e2e::DropTarget target;
  target.move(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
  target.resize(240, 160);
  target.show();
  return QApplication::exec();
}
