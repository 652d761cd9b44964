/*
 * Shows either the whole moderation queue, as two tabs with a controller and a list view apiece,
 * or the history of one author or reporter as a single list. Controllers, list views and stacked
 * pages are filled in the same order, so one index selects matching entries in all three. A pushed
 * screen, a completed ban and a successful dismissal lead to a refresh of the current controller.
 * These flows are coroutines that can outlive the screen, so a guarded pointer is checked after a
 * wait before members are used again.
 */
#include "quitter/usecase/moderation/queue/reported_messages_screen.h"

#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_snackbar.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/moderation/moderation_icons.h"
#include "quitter/usecase/moderation/ban/ban_options_bottom_sheet.h"
#include "quitter/usecase/moderation/moderation_tab_bar.h"
#include "quitter/usecase/moderation/queue/dismiss_reported_message_use_case.h"
#include "quitter/usecase/moderation/queue/reported_messages_controller.h"
#include "quitter/usecase/moderation/queue/reported_messages_list_view.h"

namespace {

QWidget* adminUserProfile(const QString& nick, const QString& tab) {
  return AppScreens::create(RouteTarget{ScreenNames::kAdminUserProfile, {{"nick", nick}, {"tab", tab}}},
                            ScreenNames::kAdminUserProfile);
}
}  // namespace

ReportedMessagesScreen::ReportedMessagesScreen(Services services,
                                               std::optional<QString> reportedNick,
                                               std::optional<QString> reporterNick, QWidget* parent)
    : QWidget(parent),
      m_services(std::move(services)),
      m_reportedNick(std::move(reportedNick)),
      m_reporterNick(std::move(reporterNick)) {
  setObjectName("reported_messages_screen");
  const AppLocalizations& texts = appTexts(this);
  if (isQueue()) {
    // The order must match the tabs below: index 0 asks for authors who aren't banned, index 1 for
    // banned ones. A history passes std::nullopt instead, so it covers both.
    m_controllers << new ReportedMessagesController(m_services.reportedMessages, {}, {}, false, this)
                  << new ReportedMessagesController(m_services.reportedMessages, {}, {}, true, this);
  } else {
    m_controllers << new ReportedMessagesController(m_services.reportedMessages, m_reportedNick,
                                                    m_reporterNick, std::nullopt, this);
  }
  QString title = m_reporterNick ? texts.admin_reports_submitted() : texts.admin_reported_messages();
  if (const auto nick = m_reporterNick ? m_reporterNick : m_reportedNick) title += " - " + *nick;
  auto* refresh = new AppIconButton(ModerationIcons::kRefresh);
  refresh->setObjectName("reported_messages_refresh");
  refresh->setToolTip(QStringLiteral("Refresh"));
  connect(refresh, &QAbstractButton::clicked, this, &ReportedMessagesScreen::refreshCurrent);
  // buildBody walks m_controllers, so they have to be created before this line.
  AppScaffold::Options options{.title = title, .body = buildBody(), .actions = {refresh}};
  if (isQueue()) {
    m_tabs = new ModerationTabBar(
        {texts.admin_reports_from_active_users(), texts.admin_reports_from_banned_users()}, false);
    m_tabs->setObjectName("reported_messages_tabs");
    connect(m_tabs, &ModerationTabBar::currentChanged, this, &ReportedMessagesScreen::tabChanged);
    options.bottom = new AppMaxWidthContainer(m_tabs);
  }
  auto* scaffold = new AppScaffold(options);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(scaffold);
  // Loads the first list; the other tab waits until tabChanged shows it.
  refreshCurrent();
}

// The controllers are children of the screen, which deletes them after this body has run, so they
// can still be reached here.
ReportedMessagesScreen::~ReportedMessagesScreen() {
  // Replies still on their way change nothing.
  for (ReportedMessagesController* controller : std::as_const(m_controllers)) controller->dispose();
}

ReportedMessagesController* ReportedMessagesScreen::currentController() const {
  // A history has no tab bar and so uses index 0, its one controller. value() gives null for an
  // index out of range.
  return m_controllers.value(m_tabs ? m_tabs->currentIndex() : 0);
}

QWidget* ReportedMessagesScreen::buildBody() {
  const QPointer<ReportedMessagesScreen> self(this);
  // Wraps a screen factory into a card action. The screen is built when the action runs, not when
  // the card is made, and then goes to openAndRefresh.
  const auto opening = [self](std::function<QWidget*(const QString&)> make) {
    return [self, make](const QString& nick) {
      if (self) runDetached(self->openAndRefresh(make(nick)), QStringLiteral("Opening a member"));
    };
  };
  const Services services = m_services;
  ReportedMessageCardActions actions{
      .authorHistory = opening([services](const QString& nick) {
        return new ReportedMessagesScreen(services, nick, std::nullopt);
      }),
      .reporterHistory = opening([services](const QString& nick) {
        return new ReportedMessagesScreen(services, std::nullopt, nick);
      }),
      .viewProfile = opening([](const QString& nick) {
        return AppScreens::create(
            RouteTarget{ScreenNames::kPublicUserProfile, {{"nick", nick}, {"source", "chat"}}},
            ScreenNames::kPublicUserProfile);
      }),
      .messageHistory = opening(
          [](const QString& nick) { return adminUserProfile(nick, "lastMessages"); }),
      .moderationHistory = opening(
          [](const QString& nick) { return adminUserProfile(nick, "moderationHistory"); }),
      .dismiss =
          [self](qint64 id) {
            if (self) runDetached(self->dismiss(id), QStringLiteral("Dismissing reports"));
          },
  };
  // Reads the live set on each call, so a list rebuilt after a change to m_dismissing sees it.
  const auto dismissing = [self](qint64 id) { return self && self->m_dismissing.contains(id); };
  const ReportedMessagesListView::History history{m_reportedNick, m_reporterNick};
  m_pages = new QStackedWidget;
  for (ReportedMessagesController* controller : std::as_const(m_controllers)) {
    auto* list = new ReportedMessagesListView(controller, history, actions, dismissing);
    m_lists << list;
    m_pages->addWidget(list);
  }
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(m_pages, 1);
  // openBanOptions dereferences m_reportedNick, so the button exists only where the nick is set.
  if (m_reportedNick) {
    auto* ban = new AppElevatedButton(appTexts(this).admin_banning_options(), [this] {
      runDetached(openBanOptions(), QStringLiteral("Opening the ban options"));
    });
    ban->setObjectName("reported_messages_ban_options");
    ban->setFillsWidth(true);
    auto* padded = new QWidget;
    auto* box = new QVBoxLayout(padded);
    box->setContentsMargins(8, 8, 8, 8);
    box->addWidget(ban);
    column->addWidget(new AppMaxWidthContainer(padded));
  }
  column->addWidget(new SafeBottomBox);
  return body;
}

// Switching back to a tab whose first load still runs sends no second request, as isLoading is
// tested too.
void ReportedMessagesScreen::tabChanged(int index) {
  m_pages->setCurrentIndex(index);
  ReportedMessagesController* controller = m_controllers.value(index);
  // A tab's list is asked for when first shown; after a failure only a retry asks again.
  if (controller && !controller->hasLoaded() && !controller->isLoading() &&
      !controller->loadFailed()) {
    runDetached(controller->refresh(), QStringLiteral("Loading reported messages"));
  }
}

void ReportedMessagesScreen::refreshCurrent() {
  runDetached(currentController()->refresh(), QStringLiteral("Loading reported messages"));
}

QCoro::Task<> ReportedMessagesScreen::openAndRefresh(QWidget* screen) {
  QPointer<ReportedMessagesScreen> self(this);
  co_await AppNavigator(this).push(screen);
  // The screen may be destroyed during the push, so self is checked before currentController
  // touches members.
  if (self) co_await currentController()->refresh();
}

// Asks for confirmation, marks the message as being dismissed, sends the request and then
// refreshes or shows an error. The mark is removed on both paths, unless the screen is gone, when
// its set is gone too.
QCoro::Task<> ReportedMessagesScreen::dismiss(qint64 messageId) {
  QPointer<ReportedMessagesScreen> self(this);
  const AppLocalizations& texts = appTexts(this);
  bool confirmed = false;
  YesNoDialog dialog(this, texts.admin_reports_dismiss(), texts.admin_reports_dismiss_confirmation(),
                     [&confirmed] { confirmed = true; });
  co_await dialog.show();
  // Checked after the dialog, as another dismissal of the same message may have begun while it was
  // open.
  if (!self || !confirmed || m_dismissing.contains(messageId)) co_return;
  m_dismissing.insert(messageId);
  for (ReportedMessagesListView* list : std::as_const(m_lists)) list->rebuild();
  // The local copy keeps the use case alive if the screen is destroyed during the request.
  const std::shared_ptr<DismissReportedMessageUseCase> useCase = m_services.dismiss;
  bool failed = false;
  try {
    co_await useCase->launch(messageId);
  } catch (const std::exception&) {
    failed = true;
  }
  if (!self) co_return;
  if (failed) {
    AppSnackBar(this).show(appTexts(this).error());
  } else {
    // The mark stays during the refresh, so the card doesn't appear ready for another dismissal
    // before the new list arrives.
    co_await currentController()->refresh();
    if (!self) co_return;
  }
  m_dismissing.remove(messageId);
  for (ReportedMessagesListView* list : std::as_const(m_lists)) list->rebuild();
}

QCoro::Task<> ReportedMessagesScreen::openBanOptions() {
  QPointer<ReportedMessagesScreen> self(this);
  BanOptionsBottomSheet sheet(this, *m_reportedNick);
  const auto result = co_await sheet.show();
  // A sheet closed without a result, or with one that isn't done, leads to no request here.
  if (self && result && result->isDone()) co_await currentController()->refresh();
}

#include "moc_reported_messages_screen.cpp"
