#include "common/widget/button/app_outline_button.h"

AppOutlineButton::AppOutlineButton(const QString& text, std::function<void()> onPressed,
                                   bool isSmall, QWidget* parent)
    : AppButton(Kind::outlined, text, parent) {
  setLabelPadding(isSmall ? QMargins(14, 8, 14, 8) : QMargins(24, 12, 24, 12));
  setOnPressed(std::move(onPressed));
}

#include "moc_app_outline_button.cpp"
