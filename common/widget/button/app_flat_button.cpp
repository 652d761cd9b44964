#include "common/widget/button/app_flat_button.h"

AppFlatButton::AppFlatButton(std::function<void()> onPressed, std::function<void()> onLongPress,
                             const QString& text, int horizontalPadding, QWidget* parent)
    : AppButton(Kind::elevated, text, parent) {
  setCornerRadius(1000);
  setLabelPadding(QMargins(horizontalPadding, 0, horizontalPadding, 0));
  setOnPressed(std::move(onPressed));
  setOnLongPress(std::move(onLongPress));
}

#include "moc_app_flat_button.cpp"
