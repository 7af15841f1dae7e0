// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

namespace huepick {

enum TAnchorKind : unsigned { akLeft = 1U, akTop = 2U, akRight = 4U, akBottom = 8U };

// A set of TAnchorKind bits, read from text such as "akLeft,akTop".
[[nodiscard]] unsigned ParseAnchors(const QString& text);

// Keeps each anchored control at fixed distances from the client area's edges
// that it is anchored to, and stretches it when anchored to both opposite edges.
class AnchorLayout {
 public:
  // Takes every direct child that carries an "anchors" property, with its
  // distances to the edges of a client area of `clientSize`.
  void Capture(const QWidget& client, QSize clientSize);

  // Places the captured controls in a client area of `clientSize` scrolled
  // `scrollX` pixels to the right. Only controls anchored to the left edge
  // scroll: a control held by the right edge alone stays where the edge is.
  void Apply(QSize clientSize, int scrollX) const;

  // The client width below which something anchored only to the left edge
  // is cut off: the right edge of the rightmost such control.
  [[nodiscard]] int ScrollWidth() const;

 private:
  struct Item {
    QPointer<QWidget> control;
    unsigned anchors = 0;
    QRect bounds;
    int right = 0;
    int bottom = 0;
  };

  [[nodiscard]] static QRect Place(const Item& item, QSize clientSize, int scrollX);

  std::vector<Item> m_items;
};

}  // namespace huepick
