#pragma once

#include <QCoro/QCoroTask>

#include "common/widget/localized_widget.h"

class LoginDoneContent;
class NavigationResult;
class OnboardingTitle;
class QStackedWidget;
class RegularLoginButton;
class SignInEntryOpener;

// The first run's way back into an existing account instead of the questionnaire. A sign-in that
// brings the account's quit data stores them on the phone and shows the done content, whose
// button leads to the notification screen or the home screen; one without quit data, or whose
// data cannot be stored, goes on to the questionnaire.
class OnboardingSignInScreen : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit OnboardingSignInScreen(bool showBackButton, QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QWidget* buildSignInColumn();
  QCoro::Task<> signedIn(NavigationResult done);
  void showDone();
  void replaceByQuestionnaire();
  QCoro::Task<> finish();

  SignInEntryOpener* m_opener;
  QStackedWidget* m_stack;
  OnboardingTitle* m_title = nullptr;
  RegularLoginButton* m_email = nullptr;
  bool m_finishing = false;
};
