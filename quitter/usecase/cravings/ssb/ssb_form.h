#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

#include "quitter/usecase/cravings/ssb/ssb_call_time.h"

class AppTextFormField;

// The call-back request's fields (name, phone, call time, e-mail) and the terms line under them,
// as the quitline screen and the questionnaire's page both show them. Checked only on submit.
class SsbForm : public QWidget {
  Q_OBJECT
 public:
  explicit SsbForm(QWidget* parent = nullptr);

  // Checks every field; when all are fine, sends the request for the app's language and answers
  // true once it went through (the fields are then empty). Otherwise shows what is wrong, or the
  // request's own dialogs, and answers false.
  QCoro::Task<bool> submit();

 private:
  // The common error dialog with one message for all that is wrong; none when all is fine.
  QCoro::Task<> showFormIssuesDialog();
  QCoro::Task<> showPrivacyStatementDialog();

  AppTextFormField* m_name;
  AppTextFormField* m_phone;
  AppTextFormField* m_email;
  std::optional<SsbCallTime> m_chosenTime;
};
