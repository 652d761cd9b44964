#include "common/widget/button/app_text_button.h"

AppTextButton::AppTextButton(const QString& text, std::function<void()> onPressed,
                             int horizontalPadding, bool isLoading, QWidget* parent)
    : AppButton(Kind::text, text, parent) {
  setLabelPadding(QMargins(horizontalPadding, 0, horizontalPadding, 0));
  setOnPressed(std::move(onPressed));
  setLoading(isLoading, LoadingLook::afterLabel);
}

#include "moc_app_text_button.cpp"
