/*
 * Lists the account's sessions and signs them out. rebuild() chooses the view from two things, the
 * stored credentials and m_sessions, which loadSessions() fills. A sign-out runs from a
 * confirmation through the busy cover and the request to either an error dialog with a retry or a
 * reload. The work is done in detached coroutines that may outlast the screen, so they hold a
 * QPointer to it and check that after an await before they use members again.
 */
#include "quitter/usecase/settings/devices/manage_devices_screen.h"

#include <QGridLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/sessions/usecase/load_active_sessions_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_all_sessions_except_current_one_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_session_by_id_use_case.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/dialogs/confirm_cancel_dialog.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/pull_to_refresh.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_with_link.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/account_sign_out.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/settings/centred_progress.h"
#include "quitter/usecase/settings/devices/device_card.h"
#include "quitter/usecase/settings/settings_error_dialogs.h"

namespace {

const QColor kManageDevicesSnackBarColor(0x60, 0xD6, 0x81);

}  // namespace

ManageDevicesScreen::ManageDevicesScreen(
    std::shared_ptr<LoadActiveSessionsUseCase> load,
    std::shared_ptr<LogoutSessionByIdUseCase> logoutById,
    std::shared_ptr<LogoutAllSessionsExceptCurrentOneUseCase> logoutOthers, QWidget* parent)
    : QWidget(parent),
      m_load(std::move(load)),
      m_logoutById(std::move(logoutById)),
      m_logoutOthers(std::move(logoutOthers)) {
  setObjectName("manage_devices_screen");
  auto* body = new QWidget;
  m_body = new QVBoxLayout;
  m_body->setContentsMargins(0, 0, 0, 0);
  auto* stack = new QGridLayout(body);
  stack->setContentsMargins(0, 0, 0, 0);
  // The content and the busy cover share one grid cell, so the cover lies over whichever view is
  // shown.
  stack->addLayout(m_body, 0, 0);
  m_busyCover = centredProgress("manage_devices_busy");
  m_busyCover->hide();
  stack->addWidget(m_busyCover, 0, 0);
  auto* scaffold =
      new AppScaffold({.title = appTexts(this).preferences_manage_devices(), .body = body});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // A change of credentials only swaps the view; it does not load sessions. The connection ends
  // with the screen.
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &ManageDevicesScreen::rebuild);
  // Needs m_body and m_busyCover, so it comes after both are made. Running it before the load puts
  // the progress view up while the request is under way.
  rebuild();
  runDetached(loadSessions(), QStringLiteral("Loading the signed-in devices"));
}

// Missing credentials win over sessions already loaded. An unset m_sessions means nothing has been
// loaded yet, while an empty list counts as loaded and gets the list view.
void ManageDevicesScreen::rebuild() {
  // Deleted later, not at once, because a widget of the old content, such as a button or the
  // pull-to-refresh, may have started the call that led here.
  if (m_content) m_content->deleteLater();
  if (!getIt<CredentialsDatabase>()->credentials()) {
    m_content = buildSignedOut();
  } else if (!m_sessions) {
    m_content = centredProgress("manage_devices_progress");
  } else {
    m_content = buildList();
  }
  m_body->addWidget(m_content);
  // A widget just added lies above its older siblings, so the cover has to be raised again.
  m_busyCover->raise();
}

QWidget* ManageDevicesScreen::buildSignedOut() {
  const AppLocalizations& texts = appTexts(this);
  auto* box = new QWidget;
  box->setObjectName("manage_devices_signed_out");
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(32, 0, 32, 0);
  column->setSpacing(8);
  // This stretch and the one at the end share the spare height and so centre the texts and the
  // button.
  column->addStretch(1);
  auto* title = new ThemedTextLabel(texts.auth_session_logged_out_title(), emptyStateTitleStyle);
  title->setWordWrap(true);
  title->setAlignment(Qt::AlignCenter);
  column->addWidget(title);
  auto* text = new ThemedTextLabel(texts.auth_session_logged_out_body(), [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.bodyMedium;
  });
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  column->addWidget(text);
  auto* login = new AppTextButton(
      texts.login(), [this] { runDetached(openSignIn(), QStringLiteral("Opening the sign-in")); });
  login->setObjectName("manage_devices_login");
  column->addWidget(login, 0, Qt::AlignCenter);
  column->addStretch(1);
  return box;
}

// Reads m_sessions without a check, so it may only be called once sessions are loaded.
QWidget* ManageDevicesScreen::buildList() {
  const AppLocalizations& texts = appTexts(this);
  auto* list = new QWidget;
  auto* column = new QVBoxLayout(list);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  // The link inside the explanation is what starts signing out all other devices.
  auto* explanation = new AppTextWithLink(
      texts.manage_devices_explanation(),
      [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; },
      [this] {
        runDetached(showLogoutFromAllSessionsConfirmDialog(),
                    QStringLiteral("Signing out the other devices"));
      });
  explanation->setObjectName("manage_devices_explanation");
  column->addWidget(explanation);
  column->addSpacing(32);
  bool first = true;
  for (const ActiveSession& session : *m_sessions) {
    // The gap goes between cards only: three cards get two gaps.
    if (!first) column->addSpacing(16);
    first = false;
    // The callback holds its own copy of the session, as a reload replaces the list and the cards
    // made from it.
    column->addWidget(new DeviceCard(session,
                                     [this, session] {
                                       runDetached(showLogoutConfirmDialog(session),
                                                   QStringLiteral("Signing a device out"));
                                     }),
                      0, Qt::AlignHCenter);
  }
  column->addWidget(new SafeBottomBox);
  column->addStretch(1);
  auto* scroll = new AppScrollArea(list);
  scroll->setObjectName("manage_devices_list");
  // The refresh task ends when the load does, including the error dialog of a failed one.
  auto* refresh = new PullToRefresh(scroll, [this]() -> QCoro::Task<> { co_await loadSessions(); });
  refresh->setObjectName("manage_devices_refresh");
  return scroll;
}

// Does nothing without credentials. A failed load leaves m_sessions as it was, so an earlier list
// stays on show.
QCoro::Task<> ManageDevicesScreen::loadSessions() {
  if (!getIt<CredentialsDatabase>()->credentials()) co_return;
  QPointer<ManageDevicesScreen> self(this);
  // A copy of the pointer keeps the use case alive through the await even if the screen and its
  // member are destroyed meanwhile.
  const std::shared_ptr<LoadActiveSessionsUseCase> load = m_load;
  std::exception_ptr failure;
  QList<ActiveSession> sessions;
  try {
    sessions = co_await load->launch();
  } catch (...) {
    // C++ does not allow co_await inside a catch block, so the failure is kept and shown after it.
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self] {
      if (self) runDetached(self->loadSessions(), QStringLiteral("Loading the signed-in devices"));
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry, true);
    co_return;
  }
  m_sessions = sessions;
  rebuild();
}

// Takes the session by value: the coroutine goes on after its caller has returned and needs a copy
// in its own frame.
QCoro::Task<> ManageDevicesScreen::showLogoutConfirmDialog(ActiveSession session) {
  QPointer<ManageDevicesScreen> self(this);
  const AppLocalizations& texts = appTexts(this);
  bool confirmed = false;
  // The callback writes to a local of this coroutine, which stays valid because the dialog lives
  // in the same frame. Closing the dialog in any other way leaves it false.
  ConfirmCancelDialog dialog(this, texts.logout(),
                             texts.manage_devices_log_out_specific_device_body(session.deviceName),
                             [&confirmed] { confirmed = true; });
  co_await dialog.show();
  if (!self || !confirmed) co_return;
  // The current device takes the account's own sign-out instead of having its session ended by id.
  if (session.currentDevice) {
    co_await logoutFromCurrentDevice();
  } else {
    co_await logoutSession(session);
  }
}

QCoro::Task<> ManageDevicesScreen::logoutSession(ActiveSession session) {
  QPointer<ManageDevicesScreen> self(this);
  const std::shared_ptr<LogoutSessionByIdUseCase> logout = m_logoutById;
  setBusy(true);
  std::exception_ptr failure;
  try {
    co_await logout->launch(session.jwtId);
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  // The cover goes after success and failure alike, before any message appears.
  setBusy(false);
  if (failure) {
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self, session] {
      if (self) runDetached(self->logoutSession(session), QStringLiteral("Signing a device out"));
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry, true);
    co_return;
  }
  AppSnackBar(this).show(appTexts(this).manage_devices_session_closed_snackbar(session.deviceName),
                         kManageDevicesSnackBarColor);
  // Fetches the list again so that it matches the sessions the server still has.
  co_await loadSessions();
}

QCoro::Task<> ManageDevicesScreen::showLogoutFromAllSessionsConfirmDialog() {
  QPointer<ManageDevicesScreen> self(this);
  const AppLocalizations& texts = appTexts(this);
  bool confirmed = false;
  ConfirmCancelDialog dialog(this, texts.logout(), texts.manage_devices_log_out_all_devices_body(),
                             [&confirmed] { confirmed = true; });
  co_await dialog.show();
  if (self && confirmed) co_await logoutFromAllDevices();
}

// Signs out every session but this one, then offers to sign out here as well. The cover stays up
// during the reload too, so it is taken down separately on the failure path and on the success
// path.
QCoro::Task<> ManageDevicesScreen::logoutFromAllDevices() {
  QPointer<ManageDevicesScreen> self(this);
  const std::shared_ptr<LogoutAllSessionsExceptCurrentOneUseCase> logout = m_logoutOthers;
  setBusy(true);
  std::exception_ptr failure;
  try {
    co_await logout->launch();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  if (failure) {
    setBusy(false);
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self] {
      if (self) {
        runDetached(self->logoutFromAllDevices(), QStringLiteral("Signing out the other devices"));
      }
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry, true);
    co_return;
  }
  // A failed reload shows its own error and does not throw, so the question below still follows.
  co_await loadSessions();
  // The reload was another await, so the screen is checked once more.
  if (!self) co_return;
  setBusy(false);
  const AppLocalizations& texts = appTexts(this);
  bool signOutHereToo = false;
  YesNoDialog question(this, texts.manage_devices_log_out_current_device_title(),
                       texts.manage_devices_log_out_current_device_body(),
                       [&signOutHereToo] { signOutHereToo = true; });
  co_await question.show();
  if (self && signOutHereToo) co_await logoutFromCurrentDevice();
}

// Reached from the current device's card, from the question after signing out the others, and from
// its own retry. On success it changes no view itself: a change of credentials reaches rebuild()
// through the connection made in the constructor.
QCoro::Task<> ManageDevicesScreen::logoutFromCurrentDevice() {
  QPointer<ManageDevicesScreen> self(this);
  setBusy(true);
  std::exception_ptr failure;
  try {
    co_await getIt<AccountSignOut>()->signOut();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  setBusy(false);
  if (failure) {
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self] {
      if (self) {
        runDetached(self->logoutFromCurrentDevice(), QStringLiteral("Signing this device out"));
      }
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry, true);
  }
}

// Reloads when the pushed screen is done. If the user did not sign in, loadSessions() finds no
// credentials and returns at once.
QCoro::Task<> ManageDevicesScreen::openSignIn() {
  QPointer<ManageDevicesScreen> self(this);
  QWidget* screen =
      AppScreens::create(RouteTarget{ScreenNames::kLoginLanding, {}}, ScreenNames::kLoginLanding);
  co_await AppNavigator(this).push(screen);
  if (self) co_await loadSessions();
}

// A plain flag, not a counter: a single false ends the busy state however often it was set.
// isBusy() and the cover change together here.
void ManageDevicesScreen::setBusy(bool busy) {
  m_busy = busy;
  m_busyCover->setVisible(busy);
  m_busyCover->raise();
}

#include "moc_manage_devices_screen.cpp"
