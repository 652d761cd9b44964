#include "common/widget/button/secondary_button.h"

SecondaryButton::SecondaryButton(const QString& text, std::function<void()> onPressed, bool isLarge,
                                 QWidget* parent)
    : AppButton(Kind::outlined, text, parent) {
  applyPillLook(isLarge, std::move(onPressed));
}

#include "moc_secondary_button.cpp"
