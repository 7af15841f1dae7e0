// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/screenpick/ScreenPickController.h"

#include <stdexcept>

#include "window/DisplaySystem.h"
#include "window/input/WindowShortcut.h"
#include "window/screenpick/PortalScreenPicker.h"
#include "window/widgets/SwatchEntry.h"
#include "window/widgets/SwatchPanel.h"
#ifdef HUEPICK_X11
#include "window/x11/X11ScreenPicker.h"
#endif

namespace huepick {

ScreenPickController::ScreenPickController(QWidget& window, PickerPlatform& platform,
                                           const ErrorReport& errors, SwatchPanel& foreground,
                                           SwatchPanel& background)
    : QObject(&window), m_window(window), m_platform(platform), m_errors(errors) {
  m_foregroundEntry = &AddEntry(foreground, QKeySequence(Qt::CTRL | Qt::Key_P), Swatch::Foreground);
  m_backgroundEntry =
      &AddEntry(background, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), Swatch::Background);
  UsePicker(MakeScreenPicker());
}

QAction& ScreenPickController::AddEntry(SwatchPanel& swatch, const QKeySequence& keys,
                                        Swatch into) {
  AddWindowShortcut(m_window, keys, *this, [this, into] { Start(into, true); });
  return AddSwatchEntry(swatch, tr("Pick from screen"), keys, *this,
                        [this, into] { Start(into, false); });
}

void ScreenPickController::UsePicker(std::unique_ptr<ScreenPicker> picker) {
  m_picker = std::move(picker);
  m_picking = false;
  connect(m_picker.get(), &ScreenPicker::Picked, this, &ScreenPickController::Picked);
  connect(m_picker.get(), &ScreenPicker::Cancelled, this, [this] { m_picking = false; });
  connect(m_picker.get(), &ScreenPicker::Failed, this, [this](const QString& message) {
    m_picking = false;
    Report(message);
  });
  connect(m_picker.get(), &ScreenPicker::AvailabilityChanged, this,
          &ScreenPickController::UpdateEntries);
  UpdateEntries();
}

void ScreenPickController::UpdateEntries() {
  const QString unavailable = m_picker->Unavailable();
  for (QAction* entry : {m_foregroundEntry, m_backgroundEntry}) {
    entry->setEnabled(unavailable.isEmpty());
    entry->setToolTip(unavailable.isEmpty() ? entry->text() : unavailable);
  }
}

void ScreenPickController::Start(Swatch into, bool fromShortcut) {
  if (m_picking) {
    return;
  }
  const QString unavailable = m_picker->Unavailable();
  if (!unavailable.isEmpty()) {
    if (fromShortcut && m_told.insert(unavailable).second) {
      Report(unavailable);
    }
    return;
  }
  m_into = into;
  m_picking = true;
  m_picker->Pick();
}

void ScreenPickController::Picked(TColor colour) {
  m_picking = false;
  if (m_into == Swatch::Foreground) {
    m_platform.SetFGColorPanelColor(colour);
  } else {
    m_platform.SetBGColorPanelColor(colour);
  }
}

void ScreenPickController::Report(const QString& message) {
  m_errors.Show(&m_window, std::runtime_error(message.toStdString()));
}

std::unique_ptr<ScreenPicker> MakeScreenPicker() {
#ifdef HUEPICK_X11
  if (OnX11()) {
    return std::make_unique<X11ScreenPicker>();
  }
#endif
  return std::make_unique<PortalScreenPicker>(QDBusConnection::sessionBus());
}

}  // namespace huepick
