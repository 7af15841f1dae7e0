// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/accessible/PictureAccessible.h"

#include <QAccessible>

#include "window/accessible/SpokenPoint.h"

namespace huepick {

namespace {

SpokenPoint* PointOf(const QWidget& picture) {
  return picture.findChild<SpokenPoint*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

int PictureAccessible::childCount() const { return PointOf(*widget()) != nullptr ? 1 : 0; }

QAccessibleInterface* PictureAccessible::child(int index) const {
  SpokenPoint* point = PointOf(*widget());
  return index == 0 && point != nullptr ? QAccessible::queryAccessibleInterface(point) : nullptr;
}

int PictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
  SpokenPoint* point = PointOf(*widget());
  return child != nullptr && point != nullptr && child->object() == point ? 0 : -1;
}

}  // namespace huepick
