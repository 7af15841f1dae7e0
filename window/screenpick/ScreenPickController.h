// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <set>

#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

#include "core/PickerPlatform.h"
#include "window/ErrorReport.h"
#include "window/screenpick/ScreenPicker.h"

namespace huepick {

class SwatchPanel;

// Picks a colour from the screen into a swatch: Ctrl+P and the foreground
// swatch's "Pick from screen", Ctrl+Shift+P and the background's. The
// colour goes through the same swatch setters a press on the square uses.
// While no pick can start, the entries are disabled with the reason as their
// tooltip, and a shortcut tells that reason once.
class ScreenPickController final : public QObject {
  Q_OBJECT

 public:
  ScreenPickController(QWidget& window, PickerPlatform& platform, const ErrorReport& errors,
                       SwatchPanel& foreground, SwatchPanel& background);

  // The picker for this display system; tests put another in its place.
  void UsePicker(std::unique_ptr<ScreenPicker> picker);

 private:
  enum class Swatch { Foreground, Background };

  QAction& AddEntry(SwatchPanel& swatch, const QKeySequence& keys, Swatch into);
  void Start(Swatch into, bool fromShortcut);
  void UpdateEntries();
  void Picked(TColor colour);
  void Report(const QString& message);

  QWidget& m_window;
  PickerPlatform& m_platform;
  const ErrorReport& m_errors;
  std::unique_ptr<ScreenPicker> m_picker;
  QAction* m_foregroundEntry = nullptr;
  QAction* m_backgroundEntry = nullptr;
  Swatch m_into = Swatch::Foreground;
  bool m_picking = false;
  // The reasons a shortcut has told already.
  std::set<QString> m_told;
};

// The picker for the display system the program runs on.
[[nodiscard]] std::unique_ptr<ScreenPicker> MakeScreenPicker();

}  // namespace huepick
