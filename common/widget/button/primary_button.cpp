#include "common/widget/button/primary_button.h"

PrimaryButton::PrimaryButton(const QString& text, std::function<void()> onPressed, bool isLarge,
                             bool isLoading, QWidget* parent)
    : AppButton(Kind::elevated, text, parent) {
  applyPillLook(isLarge, std::move(onPressed));
  setLoading(isLoading, LoadingLook::overLabel);
}

#include "moc_primary_button.cpp"
