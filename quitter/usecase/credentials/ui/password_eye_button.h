#pragma once

#include "common/widget/button/app_icon_button.h"

class QVariantAnimation;

// The eye at the end of a password field: checked while the password is shown. Its glyph
// cross-fades in 200 ms when it changes.
class PasswordEyeButton : public AppIconButton {
  Q_OBJECT
 public:
  explicit PasswordEyeButton(QWidget* parent = nullptr);

  char32_t iconCodePoint() const override;

  static constexpr int kCrossFadeMs = 200;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVariantAnimation* m_fade;
};
