#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class AppTextFormField;
class EmailSignUpUseCase;
class QStackedWidget;

// Creates an account with an e-mail address and a password; closes with "done" once it exists.
class EmailSignUpScreen : public QWidget {
  Q_OBJECT
 public:
  explicit EmailSignUpScreen(std::shared_ptr<EmailSignUpUseCase> signUpUseCase,
                             QWidget* parent = nullptr);

 private:
  QCoro::Task<> signUp();
  void setLoading(bool loading);

  std::shared_ptr<EmailSignUpUseCase> m_signUp;
  AppTextFormField* m_email;
  AppTextFormField* m_password;
  QStackedWidget* m_button;
  // After a first failed attempt the fields check themselves as the user types.
  bool m_validateAsTyped = false;
};
