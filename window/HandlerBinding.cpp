// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#include "window/HandlerBinding.h"

#include <stdexcept>

namespace huepick {

namespace {

template <typename Handler>
Handler Resolve(const QObject& object, const char* event,
                const std::map<QString, Handler>& handlers) {
  const QVariant name = object.property(event);
  if (!name.isValid()) {
    return nullptr;
  }
  const auto found = handlers.find(name.toString());
  if (found == handlers.end()) {
    throw std::logic_error("No handler " + name.toString().toStdString() + " for " + event);
  }
  return found->second;
}

}  // namespace

void HandlerBinding::Bind(const QWidget& form) {
  static const std::map<QString, NotifyEvent> notifyHandlers = {
      {QStringLiteral("FormCreate"), &TMain::FormCreate},
      {QStringLiteral("FormResize"), &TMain::FormResize}};
  static const std::map<QString, MouseDownEvent> mouseDownHandlers = {
      {QStringLiteral("HueImgMouseDown"), &TMain::HueImgMouseDown},
      {QStringLiteral("ColImgMouseDown"), &TMain::ColImgMouseDown}};
  static const std::map<QString, MouseMoveEvent> mouseMoveHandlers = {
      {QStringLiteral("HueImgMouseMove"), &TMain::HueImgMouseMove},
      {QStringLiteral("ColImgMouseMove"), &TMain::ColImgMouseMove}};

  m_onCreate = Resolve(form, "OnCreate", notifyHandlers);
  m_onResize = Resolve(form, "OnResize", notifyHandlers);
  for (const PictureView* picture : form.findChildren<PictureView*>(Qt::FindDirectChildrenOnly)) {
    m_mouseHandlers[picture] = {Resolve(*picture, "OnMouseDown", mouseDownHandlers),
                                Resolve(*picture, "OnMouseMove", mouseMoveHandlers)};
  }
}

void HandlerBinding::Create() const { Raise(m_onCreate); }

void HandlerBinding::Resize() const { Raise(m_onResize); }

void HandlerBinding::Raise(NotifyEvent handler) const {
  if (handler != nullptr) {
    (m_main.*handler)(&m_main);
  }
}

void HandlerBinding::MouseDown(PictureView& picture, TMouseButton button, TShiftState shift,
                               QPoint at) const {
  const MouseDownEvent handler = m_mouseHandlers.at(&picture).onMouseDown;
  if (handler != nullptr) {
    (m_main.*handler)(&picture, button, shift, at.x(), at.y());
  }
}

void HandlerBinding::MouseMove(PictureView& picture, TShiftState shift, QPoint at) const {
  const MouseMoveEvent handler = m_mouseHandlers.at(&picture).onMouseMove;
  if (handler != nullptr) {
    (m_main.*handler)(&picture, shift, at.x(), at.y());
  }
}

}  // namespace huepick
