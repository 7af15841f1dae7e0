// SPDX-FileCopyrightText: 2026 The HuePick developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

#include <QCoreApplication>

#include "core/PickerPlatform.h"

namespace Ui {
class MainWindow;
}

namespace huepick {

class SharedPicturePresenter;

// What the picker reaches the window through, on the form's controls: the
// pictures' sizes in device pixels, their surfaces, the swatches, Label2 and
// the repaint of the square.
class WindowPlatform final : public PickerPlatform {
  Q_DECLARE_TR_FUNCTIONS(huepick::WindowPlatform)

 public:
  // The controls are read from `form` when used, so it may still be loading.
  explicit WindowPlatform(const Ui::MainWindow& form) : m_form(form) {}

  [[nodiscard]] ControlSize HueImgSize() const override;
  [[nodiscard]] ControlSize ColImgSize() const override;
  PictureSurface& HueImgPicture() override;
  PictureSurface& ColImgPicture() override;
  void SetFGColorPanelColor(TColor colour) override;
  void SetBGColorPanelColor(TColor colour) override;
  void SetLabel2Caption(const std::string& caption) override;
  void RepaintColImg() override;
  void SetDoubleBuffered(bool on) override;
  [[nodiscard]] std::uint32_t GetTickCount() override;

  // Shows the square from memory the display server reads, where it can:
  // once the form is loaded, before the square is first painted.
  void ShareColImg();

 private:
  const Ui::MainWindow& m_form;
  // Owned by ColImg; null until ShareColImg.
  SharedPicturePresenter* m_colImgPresenter = nullptr;
};

}  // namespace huepick
