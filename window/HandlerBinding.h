// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <map>

#include <QPoint>
#include <QString>
#include <QWidget>

#include "core/TShiftState.h"
#include "core/Unit1.h"
#include "window/widgets/PictureView.h"

namespace huepick {

// The handler names resources/MainWindow.ui stores as dynamic properties,
// bound to TMain's handlers: the form's OnCreate and OnResize, and each image
// control's OnMouseDown and OnMouseMove. A stored name TMain has no handler
// for is an error; an event without a name raises nothing.
class HandlerBinding {
 public:
  explicit HandlerBinding(TMain& main) : m_main(main) {}

  // Reads the names from the loaded form and its image controls.
  void Bind(const QWidget& form);

  void Create() const;
  void Resize() const;
  // `at` is the device pixel of `picture` under the pointer.
  void MouseDown(PictureView& picture, TMouseButton button, TShiftState shift, QPoint at) const;
  void MouseMove(PictureView& picture, TShiftState shift, QPoint at) const;

 private:
  using NotifyEvent = void (TMain::*)(TObject*);
  using MouseDownEvent = void (TMain::*)(TObject*, TMouseButton, TShiftState, int, int);
  using MouseMoveEvent = void (TMain::*)(TObject*, TShiftState, int, int);
  struct MouseHandlers {
    MouseDownEvent onMouseDown = nullptr;
    MouseMoveEvent onMouseMove = nullptr;
  };

  void Raise(NotifyEvent handler) const;

  TMain& m_main;
  NotifyEvent m_onCreate = nullptr;
  NotifyEvent m_onResize = nullptr;
  std::map<const PictureView*, MouseHandlers> m_mouseHandlers;
};

}  // namespace huepick
