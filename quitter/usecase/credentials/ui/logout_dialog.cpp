/*
 * Asks for confirmation and signs out from a dialog whose body is a stack: the question first, the
 * progress indicator second. Cancel simply pops the dialog, whereas confirm starts signOut()
 * detached. That coroutine switches to the progress, awaits the use case, closes the dialog and
 * only then reports a failure over the widget the dialog was opened from.
 */
#include "quitter/usecase/credentials/ui/logout_dialog.h"

#include <QStackedWidget>
#include <exception>
#include <optional>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/circular_progress_indicator.h"
#include "common/widget/dialogs/error_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "common/widget/modal_route_page.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/credentials/logout_use_case.h"

namespace {

// The order of the pages matters: signOut() selects index 1, so the progress indicator has to stay
// second.
QStackedWidget* logoutDialogBody(const AppLocalizations& texts) {
  auto* body = new QStackedWidget;
  body->addWidget(AlertDialog::contentText(texts.global_are_you_sure()));
  auto* progress = new CircularProgressIndicator;
  progress->setObjectName("logout_dialog_progress");
  body->addWidget(progress);
  return body;
}

// Confirm must stay last, because the constructor finds it with actions().last(). It gets its
// action only there, since that action needs the dialog itself.
QList<QWidget*> logoutDialogActions(const AppLocalizations& texts) {
  auto* cancel = new AppTextButton(texts.global_cancel(), {}, 8);
  cancel->setObjectName("logout_dialog_cancel");
  cancel->setOnPressed([cancel] { AppNavigator(cancel).pop(); });
  auto* confirm = new AppTextButton(texts.global_confirm(), {}, 8);
  confirm->setObjectName("logout_dialog_confirm");
  return {cancel, confirm};
}

}  // namespace

// The base class takes the body and the buttons first, and the constructor then fetches them back
// from it. The unchecked casts hold only as long as the two helpers above return a QStackedWidget
// and an AppTextButton in last place.
LogoutDialog::LogoutDialog(const AppLocalizations& texts, std::shared_ptr<LogoutUseCase> logout,
                           QWidget* context)
    : AlertDialog(texts.logout(), logoutDialogBody(texts), logoutDialogActions(texts)),
      m_logout(std::move(logout)),
      m_context(context),
      m_body(static_cast<QStackedWidget*>(contentWidget())) {
  setObjectName("logout_dialog");
  auto* confirm = static_cast<AppTextButton*>(actions().last());
  confirm->setOnPressed([this] { runDetached(signOut(), "The sign-out dialog failed"); });
}

QCoro::Task<> LogoutDialog::show(QWidget* context) {
  auto* dialog = new LogoutDialog(appTexts(context), getIt<LogoutUseCase>(), context);
  auto* page = new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true);
  co_await ModalRoutePage::show(context, page);
}

QCoro::Task<> LogoutDialog::signOut() {
  // The dialog can be destroyed while the sign-out is awaited, so everything needed afterwards
  // lives in locals: the two QPointers turn null with their widgets, and the shared pointer keeps
  // the use case alive.
  QPointer<LogoutDialog> self(this);
  const QPointer<QWidget> context = m_context;
  const std::shared_ptr<LogoutUseCase> logout = m_logout;
  m_body->setCurrentIndex(1);
  // With both buttons disabled, a second click cannot start another sign-out, nor can cancel pop
  // the dialog halfway through.
  for (QWidget* action : actions()) action->setEnabled(false);
  std::exception_ptr failure;
  try {
    co_await logout->launch(true);
  } catch (...) {
    // Kept for later because co_await is not allowed inside a catch handler.
    failure = std::current_exception();
  }
  // The dialog never stays on its progress: it closes whatever the outcome.
  if (self) AppNavigator(self).pop();
  if (!failure || !context) co_return;
  std::optional<ErrorDialog> errorDialog;
  std::optional<OfflineDialog> offlineDialog;
  // The handlers only prepare the matching dialog, and it is awaited after them. The specific
  // types stand before std::exception so that the general handler does not take their place.
  try {
    std::rethrow_exception(failure);
  } catch (const OfflineException&) {
    offlineDialog.emplace(context);
  } catch (const HttpStatusException& e) {
    errorDialog.emplace(ErrorDialog::byTitleAndException(context, e, appTexts(context).error()));
  } catch (const std::exception& e) {
    errorDialog.emplace(ErrorDialog::byException(context, e));
  }
  if (offlineDialog) co_await offlineDialog->show();
  if (errorDialog) co_await errorDialog->show();
}

#include "moc_logout_dialog.cpp"
