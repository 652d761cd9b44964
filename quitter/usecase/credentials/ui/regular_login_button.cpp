/*
 * Builds a secondary button at least 56 pixels high; the value is a lower bound and doesn't cap a
 * taller button.
 */
#include "quitter/usecase/credentials/ui/regular_login_button.h"

namespace {
constexpr int kRegularLoginButtonMinHeight = 56;
}  // namespace

RegularLoginButton::RegularLoginButton(const QString& label, std::function<void()> onPressed,
                                       QWidget* parent)
    : SecondaryButton(label, std::move(onPressed), false, parent) {
  setMinimumHeight(kRegularLoginButtonMinHeight);
}

#include "moc_regular_login_button.cpp"
