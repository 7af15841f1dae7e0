// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/geometry/AnchorLayout.h"

#include <algorithm>
#include <stdexcept>

#include <QStringList>

namespace huepick {

unsigned ParseAnchors(const QString& text) {
  unsigned anchors = 0;
  for (const QString& word : text.split(u',', Qt::SkipEmptyParts)) {
    const QString name = word.trimmed();
    if (name == u"akLeft") {
      anchors |= akLeft;
    } else if (name == u"akTop") {
      anchors |= akTop;
    } else if (name == u"akRight") {
      anchors |= akRight;
    } else if (name == u"akBottom") {
      anchors |= akBottom;
    } else {
      throw std::invalid_argument("Unknown anchor: " + name.toStdString());
    }
  }
  return anchors;
}

void AnchorLayout::Capture(const QWidget& client, QSize clientSize) {
  m_items.clear();
  for (QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant anchors = control->property("anchors");
    if (!anchors.isValid()) {
      continue;
    }
    const QRect bounds = control->geometry();
    m_items.push_back({control, ParseAnchors(anchors.toString()), bounds,
                       clientSize.width() - (bounds.x() + bounds.width()),
                       clientSize.height() - (bounds.y() + bounds.height())});
  }
}

QRect AnchorLayout::Place(const Item& item, QSize clientSize, int scrollX) {
  QRect placed = item.bounds;
  const bool left = (item.anchors & akLeft) != 0;
  const bool right = (item.anchors & akRight) != 0;
  if (left && right) {
    placed.setRect(item.bounds.x() - scrollX, item.bounds.y(),
                   clientSize.width() - item.bounds.x() - item.right, item.bounds.height());
  } else if (right) {
    placed.moveLeft(clientSize.width() - item.right - item.bounds.width());
  } else {
    placed.moveLeft(item.bounds.x() - scrollX);
  }
  const bool top = (item.anchors & akTop) != 0;
  const bool bottom = (item.anchors & akBottom) != 0;
  if (top && bottom) {
    placed.setHeight(clientSize.height() - item.bounds.y() - item.bottom);
  } else if (bottom) {
    placed.moveTop(clientSize.height() - item.bottom - item.bounds.height());
  }
  // Squeezed below nothing, a control is empty rather than negative.
  placed.setWidth(std::max(placed.width(), 0));
  placed.setHeight(std::max(placed.height(), 0));
  return placed;
}

void AnchorLayout::Apply(QSize clientSize, int scrollX) const {
  for (const Item& item : m_items) {
    if (item.control) {
      item.control->setGeometry(Place(item, clientSize, scrollX));
    }
  }
}

int AnchorLayout::ScrollWidth() const {
  int width = 0;
  for (const Item& item : m_items) {
    if ((item.anchors & akLeft) != 0 && (item.anchors & akRight) == 0) {
      width = std::max(width, item.bounds.x() + item.bounds.width());
    }
  }
  return width;
}

}  // namespace huepick
