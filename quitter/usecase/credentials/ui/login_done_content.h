#pragma once

#include <functional>

#include "common/widget/localized_widget.h"

class OnboardingTitle;
class PrimaryButton;
class ThemedTextLabel;

// What a sign-in screen shows once the account is signed in: the rocket, "that was it", the
// welcome line and one button that runs the forward action. The button reads "finish" when this
// is the last step, else "next".
class LoginDoneContent : public LocalizedWidget {
  Q_OBJECT
 public:
  LoginDoneContent(std::function<void()> forwardAction, bool isLast, QWidget* parent = nullptr);

  void setIsLast(bool isLast);
  bool isLast() const { return m_isLast; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  bool m_isLast;
  OnboardingTitle* m_title;
  ThemedTextLabel* m_welcome;
  PrimaryButton* m_forward;
};
