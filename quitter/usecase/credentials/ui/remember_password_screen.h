#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <memory>

class AppTextFormField;
class BusyButtons;
class RememberPasswordUseCase;

// Asks the back end to mail a password reset to an account's address or nick. Closes without a
// value once the mail is sent, and with "done" when the user created an account from here.
class RememberPasswordScreen : public QWidget {
  Q_OBJECT
 public:
  // `email` prefills the field.
  RememberPasswordScreen(std::shared_ptr<RememberPasswordUseCase> rememberPassword,
                         const QString& email, QWidget* parent = nullptr);

 private:
  QCoro::Task<> send();
  QCoro::Task<> signUp();
  void setLoading(bool loading);

  std::shared_ptr<RememberPasswordUseCase> m_rememberPassword;
  AppTextFormField* m_email;
  BusyButtons* m_button;
};
