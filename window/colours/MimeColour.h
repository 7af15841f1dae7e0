// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

#include <QMimeData>
#include <QObject>
#include <QString>

#include "core/CssColour.h"
#include "core/TColor.h"

namespace huepick {

// The colour that pasted or dropped data holds, or why it holds none.
struct ColourIn {
  std::optional<TColor> colour;
  // Why not, as a phrase such as "unknown colour name"; empty with a colour.
  QString reason;
};

// Reads a colour from the clipboard's or a drop's data: Qt's colour type
// (application/x-color), else text that is one CSS colour.
class MimeColour final : public QObject {
  Q_OBJECT

 public:
  [[nodiscard]] static ColourIn Read(const QMimeData* data);
  [[nodiscard]] static QString Reason(ColourRefusal refusal);
};

}  // namespace huepick
