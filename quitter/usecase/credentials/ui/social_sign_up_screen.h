#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

#include "quitter/usecase/credentials/login_use_case_result.h"
#include "quitter/usecase/credentials/social_credentials.h"

class CircularProgressIndicator;
class QLabel;
class QStackedWidget;

// Creates an account from a sign-in provider's token after the provider's sign-in found none;
// closes with "done" once it exists. A failure replaces the content with its text and a retry.
class SocialSignUpScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SocialSignUpScreen(SocialCredentials credentials, QWidget* parent = nullptr);

 private:
  QCoro::Task<> signUp();
  QCoro::Task<LoginUseCaseResult> launchFor(const SocialCredentials& credentials) const;
  void setBusy(bool busy);

  SocialCredentials m_credentials;
  QStackedWidget* m_pages;
  QWidget* m_content;
  QWidget* m_veil;
  CircularProgressIndicator* m_progress;
  QLabel* m_error;
  bool m_busy = false;
};
