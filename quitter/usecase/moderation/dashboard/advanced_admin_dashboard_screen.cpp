/*
 * Lays out the dashboard as a scrolling column of cards and ties each button to a navigation or to
 * an AdminAction. The build methods create the cards and keep the text fields as members, which
 * the button callbacks read at the moment of the click. `run` hands an action to a detached
 * coroutine, so the screen does not wait for the reply; an optional completion then empties the
 * fields or shows a toast. Completions hold guarded pointers, since a reply can arrive after the
 * screen is gone.
 */
#include "quitter/usecase/moderation/dashboard/advanced_admin_dashboard_screen.h"

#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/option_button.h"
#include "quitter/usecase/moderation/plain_text_label.h"
#include "quitter/widgets/show_toast.h"

namespace {

// A card of the dashboard: its title, then its items one under the other.
QWidget* dashboardCard(const QString& title, const QList<QWidget*>& items, const QString& name) {
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(8, 8, 8, 8);
  // The layout adds no distance of its own; where items should stand apart, the list holds a
  // `gap`.
  column->setSpacing(0);
  auto* heading = plainTextLabel(title, [](const QWidget* w) {
    return AppThemeData::of(w).textTheme.titleLarge.merge(AppTextStyle{.size = 24});
  });
  heading->setAlignment(Qt::AlignCenter);
  heading->setContentsMargins(4, 4, 4, 4);
  column->addWidget(heading);
  column->addSpacing(8);
  // Adding an item makes `content` its parent, so a widget can be in one card only and is deleted
  // with it.
  for (QWidget* item : items) column->addWidget(item);
  auto* card = new AppCard(content);
  card->setObjectName(name);
  return card;
}

// Empty space as a widget, because a card takes its items as a list of widgets and a layout spacer
// would not fit in there.
QWidget* gap(int height) {
  auto* space = new QWidget;
  space->setFixedHeight(height);
  return space;
}

AppTextFormField* dashboardField(const QString& hint, const QString& name) {
  AppTextFormField::Options options;
  options.hintText = hint;
  // Nicks and addresses are not dictionary words, and they are sent as typed, so a silent
  // correction could aim an action at another member.
  options.autocorrect = false;
  options.enableSuggestions = false;
  auto* field = new AppTextFormField(options);
  field->setObjectName(name);
  return field;
}

}  // namespace

AdvancedAdminDashboardScreen::AdvancedAdminDashboardScreen(std::shared_ptr<VelmoraApiClient> client,
                                                           QWidget* parent)
    : QWidget(parent), m_client(std::move(client)) {
  setObjectName("advanced_admin_dashboard_screen");
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(8, 8, 8, 8);
  column->setSpacing(16);
  column->addWidget(buildUserActions());
  column->addWidget(buildSystemActions());
  column->addWidget(buildMentionPush());
  column->addWidget(buildDebugPush());
  column->addWidget(new SafeBottomBox);
  // Takes up the spare height of a tall window, so that the cards stay together at the top and are
  // not spread over it.
  column->addStretch(1);
  auto* scroll = new AppScrollArea(new AppMaxWidthContainer(content));
  scroll->setObjectName("advanced_admin_dashboard");
  auto* scaffold =
      new AppScaffold({.title = QStringLiteral("Advanced Admin Dashboard"), .body = scroll});
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
}

void AdvancedAdminDashboardScreen::run(AdminAction::Definition definition,
                                       std::function<void()> onDone) {
  // The coroutine gets its own client, definition and completion as parameters, since captures
  // would end with the temporary lambda. `action` lives in its frame until `launch` has finished.
  // The screen goes in as a guarded pointer and is not kept alive by a running action.
  runDetached(
      [](std::shared_ptr<VelmoraApiClient> client, AdminAction::Definition definition,
         QPointer<QWidget> context, std::function<void()> onDone) -> QCoro::Task<> {
        const AdminAction action(client, definition);
        co_await action.launch(context, onDone);
      }(m_client, std::move(definition), this, std::move(onDone)),
      QStringLiteral("Running a dashboard action"));
}

// Just navigates, so nothing is asked and the field keeps its text. The text goes along as the
// `nick` argument, read at the click.
void AdvancedAdminDashboardScreen::openUser() {
  QWidget* user = AppScreens::create(
      RouteTarget{ScreenNames::kAdminUserProfile,
                  {{"nick", m_account->text()}, {"tab", QStringLiteral("lastMessages")}}},
      ScreenNames::kAdminUserProfile);
  runDetached(AppNavigator(this).push(user), QStringLiteral("Opening a member's user screen"));
}

QWidget* AdvancedAdminDashboardScreen::buildUserActions() {
  // The completion runs after the question and the reply, when the screen may be closed, hence the
  // guard. A failure does not reach it, so the text stays in the field for another try.
  const QPointer<AdvancedAdminDashboardScreen> self(this);
  const auto clearAccount = [self] {
    if (self) self->m_account->setText(QString());
  };
  // Created before the list below, which places it between the buttons that use it.
  m_account = dashboardField("User nick or email", "dashboard_account");
  // Reads the field at each click. With "bo" typed, Disable user builds its definition from "bo"
  // at once; editing the field while the question is open changes neither the question nor the
  // request. The same field serves approving, which sends it as `email`, and the other account
  // actions, which send it as `targetNick`.
  const auto account = [this] { return m_account->text(); };
  // The callbacks copy `account` and `clearAccount`, because these locals end with this method
  // while the buttons live on. They may use `this` directly, as the buttons are part of the
  // screen.
  QList<QWidget*> items{
      optionButton(appTexts(this).admin_reported_messages(), ModerationIcons::kQueue,
                   [this] {
                     runDetached(AppNavigator(this).push(AppScreens::create(
                                     RouteTarget{ScreenNames::kReportedMessages, {}},
                                     ScreenNames::kReportedMessages)),
                                 QStringLiteral("Opening the moderation queue"));
                   },
                   "dashboard_reported_messages"),
      gap(8),
      m_account,
      gap(8),
      optionButton("View user", ModerationIcons::kPerson, [this] { openUser(); }, "dashboard_view_user"),
      optionButton("Approve e-mail", ModerationIcons::kApprove,
                   [=, this] { run(AdminAction::approveUser(account()), clearAccount); },
                   "dashboard_approve"),
      optionButton("Disable user", ModerationIcons::kBan,
                   [=, this] { run(AdminAction::disableUser(account()), clearAccount); },
                   "dashboard_disable"),
      optionButton("Delete all FCM tokens", ModerationIcons::kPushTokens,
                   [=, this] {
                     run(AdminAction::deletePushNotificationsTokens(account()), clearAccount);
                   },
                   "dashboard_delete_tokens"),
      optionButton("Forget third party logins", ModerationIcons::kThirdPartyLogins,
                   [=, this] { run(AdminAction::forgetThirdPartyLogins(account()), clearAccount); },
                   "dashboard_forget_logins"),
      optionButton("Autogenerate new password", ModerationIcons::kPassword,
                   [=, this] { run(AdminAction::generateNewPassword(account()), clearAccount); },
                   "dashboard_new_password"),
  };
  return dashboardCard("User actions", items, "dashboard_user_actions");
}

QWidget* AdvancedAdminDashboardScreen::buildSystemActions() {
  // No completion is passed: there is no field to empty, and the action's own dialog tells of the
  // success.
  return dashboardCard("System actions",
                       {optionButton("Clear the cache", ModerationIcons::kCache,
                                     [this] { run(AdminAction::clearCache()); },
                                     "dashboard_clear_cache")},
                       "dashboard_system_actions");
}

QWidget* AdvancedAdminDashboardScreen::buildMentionPush() {
  // Both fields are members so that the click can read them and the completion can empty them
  // later, long after this method has returned.
  m_author = dashboardField("Author's nick", "dashboard_author");
  m_destination = dashboardField("Destination's nick", "dashboard_destination");
  const QPointer<AdvancedAdminDashboardScreen> self(this);
  auto* send = optionButton(
      "Send mention push notification", ModerationIcons::kMentionPush,
      [self] {
        self->run(AdminAction::sendMentionPush(self->m_author->text(), self->m_destination->text()),
                  [self] {
                    // The reply may come after the screen was closed; then there are no fields
                    // left to empty.
                    if (!self) return;
                    self->m_author->setText(QString());
                    self->m_destination->setText(QString());
                  });
      },
      "dashboard_mention_push");
  return dashboardCard("Mention push notifications",
                       {m_author, gap(8), m_destination, gap(8), send},
                       "dashboard_mention_card");
}

QWidget* AdvancedAdminDashboardScreen::buildDebugPush() {
  const QPointer<AdvancedAdminDashboardScreen> self(this);
  auto* send = optionButton(
      "Send debug push notification", ModerationIcons::kDebugPush,
      [self] {
        // The window is remembered instead of the screen, so the toast can still appear when the
        // screen closes before the reply.
        const QPointer<QWidget> window(self->window());
        self->run(AdminAction::sendDebugPush(), [window] {
          // Started detached because a completion is a plain function and cannot wait. The success
          // dialog therefore follows without waiting for the toast to end.
          if (window) runDetached(showToast(window, QStringLiteral("Debug push sent!")),
                                  QStringLiteral("Telling of the debug push"));
        });
      },
      "dashboard_debug_push");
  return dashboardCard("Debug push notifications", {send}, "dashboard_debug_card");
}

#include "moc_advanced_admin_dashboard_screen.cpp"
