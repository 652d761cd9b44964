#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>

class AppElevatedButton;
class AppTextButton;
class AppTextFormField;
class BusyButtons;
class LoginUseCase;

// Signs in with a nick or e-mail address and a password; closes with "done" carrying the
// account's quit data (or none).
class EmailLoginScreen : public QWidget {
  Q_OBJECT
 public:
  explicit EmailLoginScreen(std::shared_ptr<LoginUseCase> loginUseCase, QWidget* parent = nullptr);

 private:
  QCoro::Task<> login();
  QCoro::Task<> rememberPassword();
  void setLoading(bool loading);

  std::shared_ptr<LoginUseCase> m_login;
  AppTextFormField* m_nickOrEmail;
  AppTextFormField* m_password;
  BusyButtons* m_button;
  AppTextButton* m_forgotPassword;
  // After a first failed attempt the fields check themselves as the user types.
  bool m_validateAsTyped = false;
};
