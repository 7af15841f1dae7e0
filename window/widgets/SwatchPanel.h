// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include <QColor>
#include <QPoint>
#include <QString>
#include <QWidget>

#include "core/TColor.h"
#include "window/colours/MimeColour.h"

namespace huepick {

// A colour swatch: a 1-pixel lowered frame around an interior filled with
// its colour. It has no caption and never takes the focus. Its shown colour
// can be dragged out with the left button and copied from its context menu,
// which also offers the actions added to the swatch. A colour dragged onto
// it is offered through Dropped; while a drag is over it, it shows the
// colour it would take in a highlighted frame, or a crossed frame.
class SwatchPanel final : public QWidget {
  Q_OBJECT
  // The property the stored window description sets; its name is the form's.
  Q_PROPERTY(QColor color READ ShownColour WRITE SetStoredColour)
  Q_PROPERTY(QString accessibleValue READ AccessibleValue)

 public:
  explicit SwatchPanel(QWidget* parent = nullptr);

  [[nodiscard]] TColor Colour() const { return m_colour; }
  // Setting the colour the swatch already has does nothing.
  void SetColour(TColor colour);

  // What the interior shows: the colour itself, or the window's background
  // for clInvalidColour, which is what a pick off the picture saw there.
  [[nodiscard]] QColor ShownColour() const;
  // The shown colour as #RRGGBB.
  [[nodiscard]] QString AccessibleValue() const;

 signals:
  // The shown colour changed, as #RRGGBB: once per change, whatever set it.
  void ValueChanged(const QString& value);
  // A drop: the colour it carried, or why it carried none.
  void Dropped(const huepick::ColourIn& colour);
  void MiddlePressed();
  // The context menu is about to be made from the swatch's actions.
  void MenuOpening();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetStoredColour(const QColor& colour);
  void SetDragOver(std::optional<ColourIn> colour);

  TColor m_colour = clBlack;
  // Where the left press that may become a drag went down.
  std::optional<QPoint> m_dragStart;
  // While a drag is over the swatch: what it would take of what it carries.
  std::optional<ColourIn> m_dragOver;
};

}  // namespace huepick
