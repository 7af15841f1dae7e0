// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/colours/MimeColour.h"

#include <QColor>

#include "window/colours/QtColour.h"

namespace huepick {

ColourIn MimeColour::Read(const QMimeData* data) {
  if (data != nullptr && data->hasColor()) {
    const auto colour = qvariant_cast<QColor>(data->colorData());
    if (!colour.isValid()) {
      return {std::nullopt, Reason(ColourRefusal::NotOneColour)};
    }
    if (colour.alpha() < 255) {
      return {std::nullopt, Reason(ColourRefusal::Translucent)};
    }
    return {TColorOf(colour), {}};
  }
  if (data == nullptr || !data->hasText()) {
    return {std::nullopt, tr("there is neither a colour nor text")};
  }
  const QString text = data->text();
  // Each UTF-16 unit is at least a byte: a longer text need not be converted to be refused.
  if (static_cast<std::size_t>(text.size()) > kMaxCssColourText) {
    return {std::nullopt, Reason(ColourRefusal::TooLong)};
  }
  const CssColourReading reading = ReadCssColour(text.toStdString());
  if (!reading.colour) {
    return {std::nullopt, Reason(reading.refusal)};
  }
  return {reading.colour, {}};
}

QString MimeColour::Reason(ColourRefusal refusal) {
  switch (refusal) {
    case ColourRefusal::NotOneColour:
      return tr("the text is not one colour");
    case ColourRefusal::UnknownName:
      return tr("unknown colour name");
    case ColourRefusal::WrongArgumentCount:
      return tr("wrong number of arguments");
    case ColourRefusal::WrongArgument:
      return tr("an argument of the wrong kind");
    case ColourRefusal::NotFinite:
      return tr("a number is not finite");
    case ColourRefusal::Translucent:
      return tr("the swatches hold opaque colours");
    case ColourRefusal::TooLong:
      return tr("the text is longer than 1 KiB");
    case ColourRefusal::ControlCharacter:
      return tr("the text holds control characters");
  }
  return tr("the text is not one colour");
}

}  // namespace huepick
