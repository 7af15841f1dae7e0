// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "window/widgets/PictureView.h"

namespace huepick {

// The keys' point on the colour square as assistive technology sees it: an
// object on the square that holds the accessibility focus while the window
// is active, though no control has the keyboard focus. What the picker has
// to say is its description, changed once per thing said; screen readers
// speak a change of the focused object's description.
class SpokenPoint final : public QObject {
  Q_OBJECT

 public:
  explicit SpokenPoint(PictureView& square);

  [[nodiscard]] PictureView& Square() const { return m_square; }
  [[nodiscard]] static QString Name();
  // What was said last, or a hint on the keys before anything was.
  [[nodiscard]] QString Description() const;
  // Where the point is, in the square's device pixels.
  void SetDevicePixel(QPoint devicePixel) { m_devicePixel = devicePixel; }
  // The point's pixel on the screen, in Qt's logical screen coordinates.
  [[nodiscard]] QRect ScreenRect() const;
  [[nodiscard]] bool HasFocus() const;

  // Says `text` unless it is what was said last.
  void Say(const QString& text);

 signals:
  void Said(const QString& text);

 private:
  void FocusWindowChanged();

  PictureView& m_square;
  QPoint m_devicePixel;
  QString m_said;
};

}  // namespace huepick
