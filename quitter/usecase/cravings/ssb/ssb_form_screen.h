#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "quitter/usecase/cravings/ssb/ssb_call_time.h"

class AppTextFormField;
class SsbCallTimeField;

// The Dutch quitline's call-back request: name, phone, e-mail and an optional time window.
// Fields are checked only when the request button is pressed.
class SsbFormScreen : public QWidget {
  Q_OBJECT
 public:
  explicit SsbFormScreen(QWidget* parent = nullptr);

  QCoro::Task<> submit();

 private:
  // The common error dialog with one message for all that is wrong; none when all is fine.
  QCoro::Task<> showFormIssuesDialog();
  QCoro::Task<> showPrivacyStatementDialog();

  AppTextFormField* m_name;
  AppTextFormField* m_phone;
  AppTextFormField* m_email;
  SsbCallTimeField* m_callTime;
  std::optional<SsbCallTime> m_chosenTime;
};
