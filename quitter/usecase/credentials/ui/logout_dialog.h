#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <memory>

#include "common/widget/dialogs/alert_dialog.h"

class AppLocalizations;
class LogoutUseCase;
class QStackedWidget;

// Asks before signing out, then signs out behind a progress indicator. It closes when the
// sign-out ends, and a failure is then shown over the screen below.
class LogoutDialog : public AlertDialog {
  Q_OBJECT
 public:
  LogoutDialog(const AppLocalizations& texts, std::shared_ptr<LogoutUseCase> logout,
               QWidget* context);

  // Completes when the dialog has closed.
  static QCoro::Task<> show(QWidget* context);

 private:
  QCoro::Task<> signOut();

  std::shared_ptr<LogoutUseCase> m_logout;
  QPointer<QWidget> m_context;
  QStackedWidget* m_body;
};
