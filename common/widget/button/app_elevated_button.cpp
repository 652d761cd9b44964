#include "common/widget/button/app_elevated_button.h"

AppElevatedButton::AppElevatedButton(const QString& text, std::function<void()> onPressed,
                                     int horizontalPadding, QWidget* parent)
    : AppButton(Kind::elevated, text, parent) {
  setLabelPadding(QMargins(horizontalPadding, 0, horizontalPadding, 0));
  setOnPressed(std::move(onPressed));
}

#include "moc_app_elevated_button.cpp"
