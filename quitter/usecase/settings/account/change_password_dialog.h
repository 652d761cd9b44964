#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "common/navigation/navigation_result.h"
#include "common/widget/dialogs/alert_dialog.h"

class AppLocalizations;
class AppTextFormField;
class ChangePasswordUseCase;
class QWidget;

// Asks for a new password that keeps the password rules and sets it; a failure is shown over
// the dialog, which stays open with what was typed. Closes with `done` after a change.
class ChangePasswordDialog : public AlertDialog {
  Q_OBJECT
 public:
  ChangePasswordDialog(const AppLocalizations& texts,
                       std::shared_ptr<ChangePasswordUseCase> changePassword,
                       QWidget* parent = nullptr);

  static QCoro::Task<std::optional<NavigationResult>> show(
      QWidget* context, std::shared_ptr<ChangePasswordUseCase> changePassword);

 private:
  QCoro::Task<> confirm();

  std::shared_ptr<ChangePasswordUseCase> m_changePassword;
  AppTextFormField* m_field;
  bool m_sending = false;
};
