#pragma once

#include <functional>

#include "quitter/usecase/onboarding/api/onboarding_extra_page.h"

class LoginDoneContent;
class OnboardingTitle;
class OverlayBackButton;
class QStackedLayout;
class RegularLoginButton;
class SecondaryButton;
class SignInEntryOpener;

// The questionnaire's account page: sign up or sign in on the way, or skip. Once an account is
// signed in (already when the page is made, or through a screen it opened that ended with "done")
// it shows the done content, whose button moves the questionnaire on. The answers are left to the
// questionnaire, which saves them at its finish.
class LoginPage : public OnboardingExtraPage {
  Q_OBJECT
 public:
  LoginPage(std::function<void()> onForward, std::function<void()> onBack, bool isLast,
            QWidget* parent = nullptr);

  // Offers the page to the questionnaire (its account page factory in the registry).
  static void registerAsOnboardingAccountPage();

  void setIsLast(bool isLast) override;
  bool isSignedIn() const { return m_done != nullptr; }

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QWidget* buildSignInColumn();
  void showDone();

  std::function<void()> m_onForward;
  bool m_isLast;
  QStackedLayout* m_stack;
  SignInEntryOpener* m_opener;
  OnboardingTitle* m_title = nullptr;
  RegularLoginButton* m_email = nullptr;
  SecondaryButton* m_skip = nullptr;
  LoginDoneContent* m_done = nullptr;
  OverlayBackButton* m_back = nullptr;
};
