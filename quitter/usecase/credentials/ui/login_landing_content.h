#pragma once

#include "common/widget/localized_widget.h"

class NavigationResult;
class RegularLoginButton;
class SignInEntryOpener;

// What the landing screen does once an entry's screen ends with "done": close itself with
// "done", or leave the home screen alone on the stack.
enum class AfterSuccessAction { pop, forwardToHome };

// The sign-in entries of the landing screen: the providers, the e-mail sign-in and the e-mail
// sign-up. A sign-in here never changes the phone's quit data.
class LoginLandingContent : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit LoginLandingContent(AfterSuccessAction afterSuccess, QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QWidget* buildColumn();
  void signedIn();

  AfterSuccessAction m_afterSuccess;
  SignInEntryOpener* m_opener;
  RegularLoginButton* m_email = nullptr;
  RegularLoginButton* m_signUp = nullptr;
};
