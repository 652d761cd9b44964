#include "common/widget/button/primary_button.h"

#include "common/fonts/fonts.h"

PrimaryButton::PrimaryButton(const QString& text, std::function<void()> onPressed, bool isLarge,
                             bool isLoading, QWidget* parent)
    : AppButton(Kind::elevated, text, parent) {
  setButtonPadding(QMargins(18, 12, 18, 12));
  setCornerRadius(1000);
  AppTextStyle style;
  style.family = Fonts::poppins();
  style.weight = 600;
  style.size = isLarge ? 22 : 18;
  setTextStyle(style);
  setFillsWidth(true);
  setOnPressed(std::move(onPressed));
  setLoading(isLoading, LoadingLook::overLabel);
}
