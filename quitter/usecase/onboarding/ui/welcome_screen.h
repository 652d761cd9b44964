#pragma once

#include "common/widget/localized_widget.h"

class AppButton;
class OnboardingTitle;

// The first screen of a new user: start the questionnaire, or sign in to restore an account.
class WelcomeScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  // The questionnaire's pictures, decoded while the user reads this screen.
  static const QStringList& preloadedAssets();

  explicit WelcomeScreen(QWidget* parent = nullptr);

  void start();
  void signIn();

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  OnboardingTitle* m_title;
  AppButton* m_start;
  AppButton* m_signIn;
};
