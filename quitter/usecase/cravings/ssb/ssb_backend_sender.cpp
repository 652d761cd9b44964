#include "quitter/usecase/cravings/ssb/ssb_backend_sender.h"

#include <QLineEdit>
#include <QtDebug>
#include <exception>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/widget/dialogs/loading_dialog.h"
#include "common/widget/dialogs/offline_dialog.h"
#include "quitter/usecase/cravings/ssb/ssb_phone_validator.h"
#include "quitter/usecase/cravings/ssb/ssb_tracker.h"

namespace {

QString ssbFieldText(const QPointer<QLineEdit>& field) { return field ? field->text() : QString(); }

// Pops the loading dialog's own route, and nothing else, when it is still on top.
void closeSsbLoadingDialog(const QPointer<Navigator>& navigator, const QPointer<QWidget>& page) {
  if (!navigator || !page) return;
  const Route* current = navigator->currentRoute();
  if (current && current->page() == page) navigator->pop(NavigationResult::cancelled());
}

}  // namespace

SsbBackendSender::SsbBackendSender(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<bool> SsbBackendSender::sendSsbDataToBackend(
    QPointer<QWidget> context, QPointer<QLineEdit> name, QPointer<QLineEdit> phone,
    QPointer<QLineEdit> email, std::optional<SsbCallTime> callTime, QString localeCode) {
  // The dialog is closed through its navigator: the context may go while the request runs
  // (the questionnaire drops a page it no longer shows), and the dialog must not stay.
  const QPointer<Navigator> navigator = Navigator::of(context);
  const int routesBefore = navigator ? navigator->routeCount() : 0;
  QCoro::Task<std::optional<NavigationResult>> loading = LoadingDialog(context).show();
  QPointer<QWidget> loadingPage;
  if (navigator && navigator->routeCount() > routesBefore) {
    loadingPage = navigator->currentRoute()->page();
  }
  const QString phoneText = ssbFieldText(phone);
  RequestParameters parameters{
      {QStringLiteral("name"), ssbFieldText(name)},
      {QStringLiteral("phone"), SsbPhoneValidator::toNationalFormat(phoneText).value_or(phoneText)},
      {QStringLiteral("email"), ssbFieldText(email)},
      {QStringLiteral("locale"), localeCode}};
  if (callTime) parameters.set(QStringLiteral("preferredCallTime"), SsbCallTimes::apiValue(*callTime));
  bool sent = false;
  try {
    co_await m_client->doPost(QStringLiteral("stichtingstopbewust"), parameters, false);
    sent = true;
  } catch (const std::exception& error) {
    qWarning().noquote() << "Error sending SSB data to backend:" << error.what();
  }
  closeSsbLoadingDialog(navigator, loadingPage);
  co_await std::move(loading);
  if (sent) {
    SsbTracker().trackSsbFormSuccessfullySubmitted();
    for (const QPointer<QLineEdit>& field : {name, phone, email}) {
      if (field) field->clear();
    }
    co_return true;
  }
  if (!context || !co_await showErrorDialog(context)) co_return false;
  // The caller waits for this answer: a retry that succeeds is a success.
  co_return co_await sendSsbDataToBackend(context, name, phone, email, callTime, localeCode);
}

QCoro::Task<bool> SsbBackendSender::showErrorDialog(QPointer<QWidget> context) {
  bool retry = false;
  const OfflineDialog dialog(context, [&retry] { retry = true; });
  co_await dialog.show();
  co_return retry;
}
