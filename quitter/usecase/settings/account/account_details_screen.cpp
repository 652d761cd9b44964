/*
 * Shows the account's username, email and name, and leads to changing the password, exporting the
 * data and deleting the account. The constructor builds the page once and starts two independent
 * requests, one for the names and one for whether the username may change. The username and email
 * part is thrown away and rebuilt from the credentials database whenever that reports a change;
 * the name fields stay, so a rebuild does not touch typed text. Two busy flags decide between the
 * progress and the content. The screen can be closed during any wait, so its coroutines check a
 * QPointer before they touch it again.
 */
#include "quitter/usecase/settings/account/account_details_screen.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_text_button.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/can_change_nick_api_call.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/private_profile.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/settings/account/change_password_dialog.h"
#include "quitter/usecase/settings/account/download_personal_data_api_call.h"
#include "quitter/usecase/settings/account/download_personal_data_screen.h"
#include "quitter/usecase/settings/account/download_personal_data_use_case.h"
#include "quitter/usecase/settings/account/save_name_use_case.h"
#include "quitter/usecase/settings/centred_progress.h"
#include "quitter/usecase/settings/settings_action_box.h"
#include "quitter/usecase/settings/settings_error_dialogs.h"

namespace {

// Accents of the three action boxes: green for the password, blue for the download, red for the
// deletion.
const QColor kAccountPasswordColor(0x60, 0xD6, 0x81);
const QColor kAccountDownloadColor(0x61, 0xAF, 0xFF);
const QColor kAccountDeleteColor(0xFF, 0x50, 0x50);

// The style is a function of the widget, not a fixed value, so it comes from the theme that
// applies where the label stands. Size and weight are changed on a copy, which leaves the theme's
// titleMedium as it is.
ThemedTextLabel* accountBoxTitle(const QString& text) {
  auto* label = new ThemedTextLabel(text, [](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.titleMedium;
    style.size = 14;
    style.weight = 600;
    return style;
  });
  label->setWordWrap(true);
  return label;
}

ThemedTextLabel* accountBoxText(const QString& text) {
  auto* label = new ThemedTextLabel(
      text, [](const QWidget* widget) { return AppThemeData::of(widget).textTheme.bodyMedium; });
  label->setWordWrap(true);
  return label;
}

// For values that are shown but not edited here: the field takes no typing, no focus and no
// selection. A null suffix leaves the end of the field empty.
AppTextFormField* readOnlyAccountField(const QString& name, const QString& label,
                                       const QString& text, QWidget* suffix = nullptr) {
  AppTextFormField::Options options;
  options.suffixIcon = suffix;
  options.text = text;
  options.labelText = label;
  options.readOnly = true;
  options.canRequestFocus = false;
  options.enableInteractiveSelection = false;
  auto* field = new AppTextFormField(options);
  field->setObjectName(name);
  return field;
}

// Starts without text; loadAccount fills it when the profile arrives. The autofill hint must be
// plain Latin-1, and onSubmitted runs when the user submits the field, not on each change.
AppTextFormField* nameField(const QString& name, const QString& label, const char* autofill,
                            std::function<void(const QString&)> onSubmitted) {
  AppTextFormField::Options options;
  options.labelText = label;
  options.autofillHints = {QString::fromLatin1(autofill)};
  options.onFieldSubmitted = std::move(onSubmitted);
  auto* field = new AppTextFormField(options);
  field->setObjectName(name);
  return field;
}

}  // namespace

// The order at the end matters: the account part needs m_accountSlot, setBusy needs both pages in
// m_states, and the requests come last because they use all of these.
AccountDetailsScreen::AccountDetailsScreen(std::shared_ptr<UpdateUserUseCase> updateUser,
                                           std::shared_ptr<SaveNameUseCase> saveName,
                                           std::shared_ptr<ChangePasswordUseCase> changePassword,
                                           std::shared_ptr<CanChangeNickApiCall> canChangeNick,
                                           QWidget* parent)
    : QWidget(parent),
      m_updateUser(std::move(updateUser)),
      m_saveName(std::move(saveName)),
      m_changePassword(std::move(changePassword)),
      m_canChangeNickApiCall(std::move(canChangeNick)),
      m_states(new QStackedWidget) {
  setObjectName("account_details_screen");
  const AppLocalizations& texts = appTexts(this);

  // Must be added first: setBusy addresses the pages by position, 0 for this progress and 1 for
  // the content added further down.
  m_states->addWidget(centredProgress("account_details_progress"));

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  // Holds the one part that showAccount replaces. Having its own layout keeps the new widget in
  // the same place above the name box.
  m_accountSlot = new QVBoxLayout;
  m_accountSlot->setContentsMargins(0, 0, 0, 0);
  m_accountSlot->setSpacing(16);
  column->addLayout(m_accountSlot);
  column->addSpacing(16);

  auto* nameBox = new QWidget;
  nameBox->setObjectName("account_name_box");
  auto* names = new QVBoxLayout(nameBox);
  names->setContentsMargins(16, 16, 16, 16);
  names->setSpacing(0);
  names->addWidget(accountBoxTitle(texts.account_details_your_name()));
  names->addSpacing(4);
  names->addWidget(accountBoxText(texts.account_details_your_name_explanation()));
  names->addSpacing(16);
  m_firstName = nameField("account_details_first_name", texts.account_details_first_name(),
                          "givenName", [this](const QString&) {
                            // m_lastName is created only after this field; the test for null
                            // covers a submission before that.
                            if (m_lastName) m_lastName->editor()->setFocus();
                          });
  names->addWidget(m_firstName);
  names->addSpacing(16);
  m_lastName = nameField("account_details_last_name", texts.account_details_last_name(),
                         "familyName", [this](const QString&) {
                           // Submitting the last name does the same as the save button, so both
                           // ways rely on the guard in onSaveNameClick.
                           runDetached(onSaveNameClick(), QStringLiteral("Saving the name"));
                         });
  names->addWidget(m_lastName);
  names->addSpacing(16);
  auto* save = new PrimaryButton(
      texts.save(), [this] { runDetached(onSaveNameClick(), QStringLiteral("Saving the name")); });
  save->setObjectName("account_details_save_name");
  names->addWidget(save);
  column->addWidget(nameBox);

  column->addSpacing(16);
  auto* password = new SettingsActionBox(
      texts.change_password(), texts.help_secure_your_account(), texts.change(),
      kAccountPasswordColor, [this] {
        // The screen is passed as a parameter, not captured. A coroutine copies its parameters
        // into its frame, but captures stay in the lambda object, which is destroyed at the end of
        // this statement while the dialog may still be open.
        runDetached(
            [](QPointer<AccountDetailsScreen> self) -> QCoro::Task<> {
              if (self) co_await ChangePasswordDialog::show(self, self->m_changePassword);
            }(this),
            QStringLiteral("Changing the password"));
      });
  password->setObjectName("account_details_change_password");
  column->addWidget(password);
  column->addSpacing(16);
  auto* download = new SettingsActionBox(
      texts.download_your_data(), texts.get_a_copy_of_your_velmora_data(), texts.global_download(),
      kAccountDownloadColor, [this] {
        // Built anew on each click, so an export screen starts without state from an earlier one.
        auto* screen = new DownloadPersonalDataScreen(std::make_shared<DownloadPersonalDataUseCase>(
            std::make_shared<DownloadPersonalDataApiCall>(getIt<VelmoraApiClient>()),
            getIt<TimeProvider>()));
        runDetached(AppNavigator(this).push(screen), QStringLiteral("Opening the data export"));
      });
  download->setObjectName("account_details_download");
  column->addWidget(download);
  column->addSpacing(48);
  auto* remove = new SettingsActionBox(
      texts.delete_account(), texts.say_goodbye_to_velmora(), texts.global_delete(),
      kAccountDeleteColor,
      [this] { runDetached(openDeleteAccount(), QStringLiteral("Opening the deletion")); });
  remove->setObjectName("account_details_delete");
  column->addWidget(remove);
  column->addWidget(new SafeBottomBox);
  // Takes up spare height, so that the boxes stay together at the top of a tall window.
  column->addStretch(1);
  m_states->addWidget(new AppScrollArea(new AppMaxWidthContainer(content)));

  auto* scaffold =
      new AppScaffold({.title = texts.preferences_v3_account_details(), .body = m_states});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // With this screen as the receiver, Qt drops the connection when the screen is destroyed, so a
  // later change cannot reach a dead object.
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &AccountDetailsScreen::showAccount);
  showAccount();
  // Has to come before the requests: loadAccount switches to the progress as soon as it starts,
  // and a reset after it would hide that. When nobody is signed in, this leaves the content
  // showing.
  setBusy(false, false);
  runDetached(loadAccount(), QStringLiteral("Loading the account"));
  runDetached(loadCanChangeNick(), QStringLiteral("Asking whether the username may change"));
}

// Replaces a relay address, which would mean nothing to the user, by the text for its provider;
// other addresses are returned unchanged. The texts are passed in, so the choice depends on the
// arguments alone.
QString AccountDetailsScreen::shownEmail(const QString& email, const QString& hiddenByApple,
                                         const QString& hiddenByFacebook) {
  const auto on = [&email](const char* domain) {
    return email.endsWith(QLatin1Char('@') + QString::fromLatin1(domain), Qt::CaseInsensitive);
  };
  if (on(kAppleRelayDomain)) return hiddenByApple;
  if (on(kFacebookRelayDomain)) return hiddenByFacebook;
  return email;
}

void AccountDetailsScreen::showAccount() {
  // Deleted later and not at once, because this can run while a button inside the old part is
  // still handling its click. Until the event loop removes it, the old part remains in the layout
  // next to the new one.
  if (m_account) m_account->deleteLater();
  m_account = new QWidget;
  auto* column = new QVBoxLayout(m_account);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(16);
  column->addWidget(usernameBox());
  const std::optional<Credentials>& credentials = getIt<CredentialsDatabase>()->credentials();
  // An account without an email, or with an empty one, gets no email field at all.
  if (credentials && credentials->email() && !credentials->email()->isEmpty()) {
    const AppLocalizations& texts = appTexts(this);
    column->addWidget(readOnlyAccountField(
        "account_details_email", texts.ssb_form_email(),
        shownEmail(*credentials->email(), texts.email_hidden_by(QStringLiteral("Apple")),
                   texts.email_hidden_by(QStringLiteral("Facebook")))));
  }
  m_accountSlot->addWidget(m_account);
}

// Has three results: a nick with a change button, a nick without one, or, when the nick is missing
// or empty, a box that offers to choose one. It reads m_canChangeNick only while building, so a
// new value shows only after showAccount.
QWidget* AccountDetailsScreen::usernameBox() {
  const AppLocalizations& texts = appTexts(this);
  const std::optional<Credentials>& credentials = getIt<CredentialsDatabase>()->credentials();
  const std::optional<QString> nick = credentials ? credentials->nick() : std::nullopt;
  if (nick && !nick->isEmpty()) {
    // Stays null unless the change is allowed, and the field then has no suffix.
    QWidget* change = nullptr;
    if (m_canChangeNick) {
      // Keeps its own copy of the nick, since the credentials may have changed by the time of the
      // click.
      auto* button = new AppTextButton(texts.change(), [this, name = *nick] {
        runDetached(changeNick(name), QStringLiteral("Changing the username"));
      });
      button->setObjectName("account_details_change_nick");
      // The button sits in a wrapper only to get 8 pixels of space at its right.
      change = new QWidget;
      auto* inset = new QHBoxLayout(change);
      inset->setContentsMargins(0, 0, 8, 0);
      inset->addWidget(button);
    }
    return readOnlyAccountField("account_details_nick", texts.create_user_nick(), *nick, change);
  }
  auto* box = new QWidget;
  box->setObjectName("account_details_create_nick");
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  column->addWidget(accountBoxTitle(texts.create_user_nick()));
  column->addSpacing(4);
  column->addWidget(accountBoxText(texts.choose_nick_intro()));
  column->addSpacing(16);
  auto* choose = new PrimaryButton(texts.social_login_needs_nick(), [this] {
    runDetached(openChooseNick(), QStringLiteral("Choosing a username"));
  });
  choose->setObjectName("account_details_choose_nick");
  column->addWidget(choose);
  return box;
}

// Takes both flags, and a caller passes the one it does not own unchanged, so the first task to
// finish does not hide the progress of the other. With both running, setBusy(false, true) still
// shows page 0; only setBusy(false, false) brings back page 1.
void AccountDetailsScreen::setBusy(bool loading, bool saving) {
  m_loading = loading;
  m_saving = saving;
  m_states->setCurrentIndex(m_loading || m_saving ? 0 : 1);
}

// Fetches the profile and fills the two name fields, showing the progress meanwhile. A failure
// leaves the fields as they were and offers a retry that calls this method again.
QCoro::Task<> AccountDetailsScreen::loadAccount() {
  // Nothing to load once the account has gone (signed out meanwhile).
  if (!getIt<CredentialsDatabase>()->credentials()) co_return;
  QPointer<AccountDetailsScreen> self(this);
  // A copy that the coroutine owns, so the use case outlives the wait even if the screen and its
  // member are destroyed.
  const std::shared_ptr<UpdateUserUseCase> updateUser = m_updateUser;
  setBusy(true, m_saving);
  std::exception_ptr failure;
  std::optional<PrivateProfile> profile;
  try {
    profile = co_await updateUser->launch();
  } catch (...) {
    // Only stored here, because C++ does not allow co_await inside a catch block and the error
    // dialog has to be awaited.
    failure = std::current_exception();
  }
  // Comes before any use of a member: after the wait the screen may be gone, and setBusy would
  // then write to freed memory.
  if (!self) co_return;
  setBusy(false, m_saving);
  if (failure) {
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self] {
      // The user may press retry long after the failure, so the screen is checked once more at
      // that moment.
      if (self) runDetached(self->loadAccount(), QStringLiteral("Loading the account"));
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry);
    co_return;
  }
  // Without a profile the fields keep their text; within a profile, a missing name becomes an
  // empty field.
  if (profile) {
    m_firstName->setText(profile->firstName().value_or(QString()));
    m_lastName->setText(profile->lastName().value_or(QString()));
  }
}

QCoro::Task<> AccountDetailsScreen::onSaveNameClick() {
  // Ignores a second click or submission while a save runs. The flag is set before the first wait,
  // so two saves cannot overlap.
  if (m_saving) co_return;
  QPointer<AccountDetailsScreen> self(this);
  const std::shared_ptr<SaveNameUseCase> saveName = m_saveName;
  setBusy(m_loading, true);
  std::exception_ptr failure;
  std::optional<PersonName> saved;
  try {
    // Both texts are read before the coroutine waits, so what is sent is the state at the click.
    saved = co_await saveName->launch(m_firstName->text(), m_lastName->text());
  } catch (...) {
    failure = std::current_exception();
  }
  if (!self) co_return;
  setBusy(m_loading, false);
  if (failure) {
    // Named: g++ 12 frees what a lambda built inside the awaited call captures twice.
    std::function<void()> retry = [self] {
      if (self) runDetached(self->onSaveNameClick(), QStringLiteral("Saving the name"));
    };
    co_await SettingsErrorDialogs::showRequestError(this, failure, retry);
    co_return;
  }
  // Reached only without a failure, so saved has been assigned. The fields take the names the use
  // case returned, which need not equal what was typed.
  m_firstName->setText(saved->firstName);
  m_lastName->setText(saved->lastName);
  AppSnackBar(this).show(appTexts(this).account_details_your_name_saved());
}

// Asks whether the button for changing the username may appear. Until a positive answer the button
// is absent, and a failure is not reported to the user.
QCoro::Task<> AccountDetailsScreen::loadCanChangeNick() {
  const std::optional<Credentials>& credentials = getIt<CredentialsDatabase>()->credentials();
  // Without a username there is nothing to change; usernameBox offers to choose one instead, and
  // the request is saved.
  if (!credentials || !credentials->nick() || credentials->nick()->isEmpty()) co_return;
  QPointer<AccountDetailsScreen> self(this);
  const std::shared_ptr<CanChangeNickApiCall> call = m_canChangeNickApiCall;
  bool canChange = false;
  try {
    canChange = co_await call->launch();
  } catch (const std::exception&) {
    co_return;  // The button stays hidden.
  }
  if (!self) co_return;
  // Storing the answer is not enough: the button is created only when the username box is built,
  // hence the rebuild.
  m_canChangeNick = canChange;
  showAccount();
}

// The community's nick screens; until the community registers them, the router's stand-in.
QCoro::Task<> AccountDetailsScreen::openChooseNick() {
  QPointer<AccountDetailsScreen> self(this);
  // Looked up on each click rather than once, so the community's own screen is used as soon as it
  // is registered. The generic route reports no choice back, so this branch ends without a
  // rebuild.
  if (!ServiceRegistry::instance().isRegistered<CommunityScreens>()) {
    co_await AppNavigator(this).push(
        AppScreens::create(RouteTarget{ScreenNames::kChooseNick, {}}, ScreenNames::kChooseNick));
    co_return;
  }
  const bool chosen = co_await getIt<CommunityScreens>()->openChooseNickScreen(this, {});
  // Leaving without choosing changes nothing; the box with the offer stays.
  if (!self || !chosen) co_return;
  // Set without a request: loadCanChangeNick had stopped early if there was no username when the
  // screen opened, so otherwise the new one would show without its change button.
  m_canChangeNick = true;
  showAccount();
}

// The nick is taken by value, so the coroutine keeps its own copy while the dialog is open; a
// reference could point into a button that a rebuild has deleted.
QCoro::Task<> AccountDetailsScreen::changeNick(QString nick) {
  QPointer<AccountDetailsScreen> self(this);
  if (!ServiceRegistry::instance().isRegistered<CommunityScreens>()) {
    co_await AppNavigator(this).push(
        AppScreens::create(RouteTarget{ScreenNames::kChooseNick, {}}, ScreenNames::kChooseNick));
    co_return;
  }
  const bool changed = co_await getIt<CommunityScreens>()->showChangeNickDialog(this, nick);
  // The rebuild reads the username again from the credentials database, so the new one need not be
  // passed back by the dialog.
  if (self && changed) showAccount();
}

// Opens the deletion screen and waits for its result, which decides whether this screen closes
// too.
QCoro::Task<> AccountDetailsScreen::openDeleteAccount() {
  QPointer<AccountDetailsScreen> self(this);
  QWidget* screen =
      AppScreens::create(RouteTarget{ScreenNames::kDeleteAccount, {}}, ScreenNames::kDeleteAccount);
  const AppNavigator::MaybeResult result = co_await AppNavigator(this).push(screen);
  // The result can be empty, for instance when the user just goes back; then the account still
  // exists and this screen stays. Only a done result closes it, and it passes done on to its own
  // opener.
  if (self && result && result->isDone()) AppNavigator(this).popDone();
}

#include "moc_account_details_screen.cpp"
