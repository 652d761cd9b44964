#include "common/widget/button/secondary_button.h"

#include "common/fonts/fonts.h"

SecondaryButton::SecondaryButton(const QString& text, std::function<void()> onPressed, bool isLarge,
                                 QWidget* parent)
    : AppButton(Kind::outlined, text, parent) {
  setButtonPadding(QMargins(18, 12, 18, 12));
  setCornerRadius(1000);
  AppTextStyle style;
  style.family = Fonts::poppins();
  style.weight = 600;
  style.size = isLarge ? 22 : 18;
  setTextStyle(style);
  setFillsWidth(true);
  setOnPressed(std::move(onPressed));
}
