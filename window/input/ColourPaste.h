// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAction>
#include <QClipboard>
#include <QObject>
#include <QString>
#include <QWidget>

#include "core/PickerPlatform.h"
#include "window/colours/MimeColour.h"

namespace huepick {

class SwatchPanel;

// Colours into the swatches from elsewhere: Ctrl+V pastes the clipboard's
// colour into the foreground swatch, Ctrl+Shift+V into the background, and
// each swatch's menu offers "Paste #RRGGBB" naming the colour it would take
// (disabled, with the reason as its tooltip, while the clipboard holds
// none); a middle press on a swatch takes the selection where the system
// has one (X11), and a drop onto a swatch what it carries. Each colour goes
// through the same swatch setters a press on the square uses. What is
// refused changes nothing: the reason shows beside the swatch, and goes out
// through Refused to be said.
class ColourPaste final : public QObject {
  Q_OBJECT

 public:
  ColourPaste(QWidget& window, PickerPlatform& platform, SwatchPanel& foreground,
              SwatchPanel& background);

 signals:
  // Why a paste or a drop took no colour: "No colour pasted: unknown colour name".
  void Refused(const QString& message);

 private:
  void AddEntry(SwatchPanel& swatch, const QKeySequence& keys);
  void UpdateEntries();
  void Paste(SwatchPanel& swatch, QClipboard::Mode mode);
  void Take(SwatchPanel& swatch, const ColourIn& colour, const QString& refused);

  QWidget& m_window;
  PickerPlatform& m_platform;
  SwatchPanel& m_foreground;
  QAction* m_entries[2] = {nullptr, nullptr};
};

}  // namespace huepick
