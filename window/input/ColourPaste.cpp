// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/input/ColourPaste.h"

#include <QColor>
#include <QGuiApplication>
#include <QToolTip>

#include "window/colours/ColourText.h"
#include "window/colours/QtColour.h"
#include "window/input/WindowShortcut.h"
#include "window/widgets/SwatchEntry.h"
#include "window/widgets/SwatchPanel.h"

namespace huepick {

ColourPaste::ColourPaste(QWidget& window, PickerPlatform& platform, SwatchPanel& foreground,
                         SwatchPanel& background)
    : QObject(&window), m_window(window), m_platform(platform), m_foreground(foreground) {
  AddEntry(foreground, QKeySequence(Qt::CTRL | Qt::Key_V));
  AddEntry(background, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
  for (SwatchPanel* swatch : {&foreground, &background}) {
    connect(swatch, &SwatchPanel::MenuOpening, this, &ColourPaste::UpdateEntries);
    connect(swatch, &SwatchPanel::MiddlePressed, this, [this, swatch] {
      if (QGuiApplication::clipboard()->supportsSelection()) {
        Paste(*swatch, QClipboard::Selection);
      }
    });
    connect(swatch, &SwatchPanel::Dropped, this, [this, swatch](const ColourIn& colour) {
      //: Shown beside a swatch and said when a drop onto it is refused; %1 is the reason.
      Take(*swatch, colour, tr("No colour dropped: %1"));
    });
  }
  // The entries are read afresh as a menu opens, rather than on every change of the
  // clipboard: on X11 each read asks the program that holds it.
  UpdateEntries();
}

void ColourPaste::AddEntry(SwatchPanel& swatch, const QKeySequence& keys) {
  const auto paste = [this, &swatch] { Paste(swatch, QClipboard::Clipboard); };
  AddWindowShortcut(m_window, keys, *this, paste);
  m_entries[&swatch == &m_foreground ? 0 : 1] = &AddSwatchEntry(swatch, {}, keys, *this, paste);
}

// Each entry names the colour it would take, or tells why there is none.
void ColourPaste::UpdateEntries() {
  const ColourIn colour = MimeColour::Read(QGuiApplication::clipboard()->mimeData());
  for (QAction* entry : m_entries) {
    if (colour.colour) {
      //: A swatch's menu entry; %1 is the colour it would take, "#RRGGBB".
      entry->setText(tr("Paste %1").arg(HexText(QColorOf(*colour.colour))));
      entry->setToolTip(entry->text());
    } else {
      entry->setText(tr("Paste colour"));
      //: The tooltip of a disabled "Paste colour"; %1 is the reason.
      entry->setToolTip(tr("The clipboard holds no colour: %1").arg(colour.reason));
    }
    entry->setEnabled(colour.colour.has_value());
  }
}

void ColourPaste::Paste(SwatchPanel& swatch, QClipboard::Mode mode) {
  //: Shown beside a swatch and said when a paste into it is refused; %1 is the reason.
  Take(swatch, MimeColour::Read(QGuiApplication::clipboard()->mimeData(mode)),
       tr("No colour pasted: %1"));
}

void ColourPaste::Take(SwatchPanel& swatch, const ColourIn& colour, const QString& refused) {
  if (colour.colour) {
    if (&swatch == &m_foreground) {
      m_platform.SetFGColorPanelColor(*colour.colour);
    } else {
      m_platform.SetBGColorPanelColor(*colour.colour);
    }
    return;
  }
  const QString message = refused.arg(colour.reason);
  QToolTip::showText(swatch.mapToGlobal(QPoint(0, swatch.height())), message, &swatch);
  emit Refused(message);
}

}  // namespace huepick
