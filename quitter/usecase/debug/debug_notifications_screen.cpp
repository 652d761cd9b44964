/*
 * Lays out a long column of buttons for trying out notifications, with the list of pending ones
 * beneath. Many buttons run a feature's action by its name through DeveloperActions; others call a
 * service directly or start a coroutine with `runDetached`. A coroutine that returns to the screen
 * holds a QPointer and tests it after waiting, since the page may have been closed meanwhile. The
 * pending list is a snapshot of the notification centre: it changes only when
 * `updatePendingNotificationsRequests` reads the centre again and passes the result to
 * `showPending`.
 */
#include "quitter/usecase/debug/debug_notifications_screen.h"

#include <QLabel>
#include <QLayoutItem>
#include <QVBoxLayout>
#include <exception>

#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_divider.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/infrastructure/developer_actions.h"
#include "quitter/notifications/android_notification_channel_data.h"
#include "quitter/notifications/notification_permission_banner_cadence.h"
#include "quitter/push/firebase_payload.h"
#include "quitter/push/firebase_token_database.h"
#include "quitter/push/mention_payload.h"
#include "quitter/push/push_notification_display_manager.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/usecase/community/api/mention_notification_prompt_cadence.h"
#include "quitter/usecase/community/api/missing_mentions_notification_scheduler.h"
#include "quitter/usecase/debug/debug_page.h"
#include "quitter/usecase/live_sessions/api/live_sessions_debug_switch.h"
#include "quitter/widgets/show_toast.h"

namespace {

using namespace DeveloperActionNames;

// Shared by the sample mention and the sample banned user.
const QString kSampleAvatar = QStringLiteral("9b85d7dc-cdcf-4a21-8e9a-3a4e37893157.jpg");

// The switch has no default, so a compiler can warn when the enum gains a value. Such a value
// would read as notDetermined at run time, because everything that matches no returning case falls
// through to the last line.
QString authorizationStatusText(AuthorizationStatus status) {
  switch (status) {
    case AuthorizationStatus::authorized:
      return QStringLiteral("AuthorizationStatus.authorized");
    case AuthorizationStatus::denied:
      return QStringLiteral("AuthorizationStatus.denied");
    case AuthorizationStatus::provisional:
      return QStringLiteral("AuthorizationStatus.provisional");
    case AuthorizationStatus::notDetermined:
      break;
  }
  return QStringLiteral("AuthorizationStatus.notDetermined");
}

// The ids and texts are fixed, while the time is read at each call: two taps give the same message
// 21 for user 5 at two different times.
MentionPayload sampleMention() {
  MentionPayload mention;
  mention.targetUserId = 5;
  mention.messageId = 21;
  mention.nick = QStringLiteral("Bot");
  mention.avatar = kSampleAvatar;
  mention.text = QStringLiteral("Test");
  mention.language = QStringLiteral("en");
  mention.time = getIt<TimeProvider>()->now();
  return mention;
}

// A push message's notification, as the matching message would show it.
using DisplayCall = QCoro::Task<> (PushNotificationDisplayManager::*)();

// Taking the method as a pointer lets one coroutine serve all the account notifications that need
// no arguments. The shared pointer lives in the coroutine's frame and so keeps the manager alive
// until the call has finished.
QCoro::Task<> displayPushNotification(DisplayCall call) {
  const std::shared_ptr<PushNotificationDisplayManager> display =
      getIt<PushNotificationDisplayManager>();
  co_await (display.get()->*call)();
}

// Goes through the steps of an arriving mention in order: show it, record it as unread, then
// schedule the reminder. Each step is awaited, so the scheduler starts with the mention already
// recorded, and an exception in one step skips those after it. The scheduler gets `false` here,
// whereas the button for an immediate missed-mentions notification passes `true`.
QCoro::Task<> showMentionAndRemind() {
  const std::shared_ptr<PushNotificationDisplayManager> display =
      getIt<PushNotificationDisplayManager>();
  const QList<MentionPayload> mentions{sampleMention()};
  co_await display->displayMentionNotification(mentions);
  co_await getIt<UnseenMentionsDatabase>()->addNewUnreadMention();
  co_await getIt<MissingMentionsNotificationScheduler>()->scheduleNotification(false);
}

// Three notifications at once, as a session's reminders would read.
QCoro::Task<> showLiveSessionNotifications(QPointer<QWidget> context) {
  if (!context) co_return;
  // The texts of the channel need a living widget, so the details are made once, before the first
  // wait, and reused for all three.
  const NotificationDetails details =
      AndroidNotificationChannelData::health(appTexts(context)).details();
  const std::pair<QString, QString> texts[] = {
      {QStringLiteral("Tomorrow’s live session"), QStringLiteral("First steps at 18:30")},
      {QStringLiteral("1 hour to go"), QStringLiteral("First steps starts at 18:30")},
      {QStringLiteral("Live now"), QStringLiteral("First steps")}};
  const std::shared_ptr<LocalNotificationCentre> centre = getIt<LocalNotificationCentre>();
  // The index is both the notification's id and its place in `texts`: id 0 is the reminder of the
  // day before, id 2 the one for the start.
  for (int id = 0; id < 3; ++id) {
    // Closing the page between two notifications ends the series; those already shown stay.
    if (!context) co_return;
    co_await centre->show(id, texts[id].first, texts[id].second, details, std::nullopt);
  }
}

}  // namespace

DebugNotificationsScreen::DebugNotificationsScreen(QWidget* parent) : QWidget(parent) {
  QVBoxLayout* column = nullptr;
  // Sets `column` through its reference parameter, so it has to run before anything is added.
  QWidget* body = debugScrollingColumn(column);
  // The buttons go in first, which puts the count and the list at the bottom. Their handlers use
  // `m_pendingCount` and `m_pendingList` before these are set up in the code, but run only on a
  // tap, when the constructor is done.
  addSections(column);

  m_pendingCount = debugText("PendingNotificationsRequests: 0");
  m_pendingCount->setObjectName("debug_pending_count");
  m_pendingCount->setAlignment(Qt::AlignCenter);
  column->addSpacing(8);
  column->addWidget(m_pendingCount);
  // Has its own layout so that `showPending` can empty it without touching the buttons and the
  // count above.
  m_pendingList = new QVBoxLayout;
  m_pendingList->setSpacing(0);
  column->addLayout(m_pendingList);
  placeDebugPage(this, "Notifications", body);
}

void DebugNotificationsScreen::addSections(QVBoxLayout* column) {
  // Handed to the coroutines that come back to the screen after a wait. Handlers that finish
  // within the tap use `this` directly.
  QPointer<DebugNotificationsScreen> self(this);
  column->addWidget(debugSectionTitle("Diagnostics"));
  column->addWidget(debugButton("Toast the Firebase token", [this] {
    // Loading is synchronous and no `runDetached` is there to report a failure, so the exception
    // is caught here and its text toasted. Otherwise it would escape into Qt's event handling,
    // which doesn't support exceptions.
    try {
      const std::optional<QString> token = FirebaseTokenDatabase(getIt<PreferenceStore>()).load();
      toast(token.value_or(QStringLiteral("No token found")));
    } catch (const std::exception& e) {
      toast(QString::fromUtf8(e.what()));
    }
  }));
  column->addWidget(debugButton("Toast the notification permission status", [self] {
    // The coroutine takes `self` as a parameter, not as a capture. Parameters are copied into the
    // coroutine's frame, whereas captures belong to the lambda object, a temporary that is gone
    // once this statement ends, while the coroutine may still be waiting.
    runDetached(
        [](QPointer<DebugNotificationsScreen> self) -> QCoro::Task<> {
          const std::shared_ptr<NotificationPermissionHandler> handler =
              getIt<NotificationPermissionHandler>();
          const AuthorizationStatus status = co_await handler->getNotificationPermissionStatus();
          if (self) self->toast(authorizationStatusText(status));
        }(self),
        "Reading the notification permission failed");
  }));
  column->addWidget(debugButton("Reset notification permission banner cadence", [self] {
    runDetached(
        [](QPointer<DebugNotificationsScreen> self) -> QCoro::Task<> {
          const std::shared_ptr<PreferenceStore> preferences = getIt<PreferenceStore>();
          // The count and the time of the last dismissal go together: leaving either behind would
          // keep part of the old cadence.
          co_await preferences->remove(NotificationPermissionBannerCadence::kDismissCountKey);
          co_await preferences->remove(NotificationPermissionBannerCadence::kLastDismissAtKey);
          // Removing the keys isn't enough, as the first attempt also depends on how long ago the
          // app first ran. A tap on Friday at noon moves the first run to Monday at noon, which
          // makes that attempt due.
          co_await AppRunTracker().setFirstRunForDebug(getIt<TimeProvider>()->now().addDays(-4));
          // Reached only after both removals and the new first run have completed, so the toast
          // also marks the end of the work. If one of them throws, no toast appears.
          if (self) {
            self->toast("Notification permission banner cadence reset — attempt 1 ready");
          }
        }(self),
        "Resetting the banner cadence failed");
  }));
  // Works like the banner's reset, but leaves the app's first run alone.
  column->addWidget(debugButton("Reset mention notification prompt cadence", [self] {
    runDetached(
        [](QPointer<DebugNotificationsScreen> self) -> QCoro::Task<> {
          const std::shared_ptr<PreferenceStore> preferences = getIt<PreferenceStore>();
          co_await preferences->remove(MentionNotificationPromptCadence::kDismissCountKey);
          co_await preferences->remove(MentionNotificationPromptCadence::kLastDismissAtKey);
          if (self) self->toast("Mention notification prompt cadence reset — attempt 1 ready");
        }(self),
        "Resetting the mention prompt cadence failed");
  }));

  column->addWidget(debugSectionTitle("Generic"));
  column->addWidget(
      debugActionButton("Show a Lorem Ipsum notification", kLoremIpsumNotification, this));

  column->addWidget(debugSectionTitle("Account"));
  // The buttons appear in the order of this table. An entry's method must take no arguments to fit
  // `DisplayCall`.
  const std::pair<const char*, DisplayCall> account[] = {
      {"Show a new login notification",
       &PushNotificationDisplayManager::displayNewLoginNotification},
      {"Show a user banned notification",
       &PushNotificationDisplayManager::displayUserBannedNotification},
      {"Show a user unbanned notification",
       &PushNotificationDisplayManager::displayUserUnbannedNotification},
      {"Show an email validated notification",
       &PushNotificationDisplayManager::displayEmailValidatedNotification}};
  for (const auto& [label, call] : account) {
    // `call` is captured by value because the table is a local that is gone by the time of a tap.
    column->addWidget(debugButton(label, [call] {
      runDetached(displayPushNotification(call), "The account notification failed");
    }));
  }
  // Stands apart from the table because its method needs the banned user's data.
  column->addWidget(debugButton("Show a reported-user-banned notification", [] {
    runDetached(getIt<PushNotificationDisplayManager>()->displayReportedUserBannedNotification(
                    {5, QStringLiteral("BannedBob"), kSampleAvatar}),
                "The reported-user-banned notification failed");
  }));

  column->addWidget(debugSectionTitle("Time to quit"));
  column->addWidget(
      debugActionButton("Show a time to quit notification", kTimeToQuitNotification, this));

  column->addWidget(debugSectionTitle("Health"));
  column->addWidget(
      debugActionButton("Show a health notification now", kHealthNotificationNow, this));
  column->addWidget(debugActionButton("Show a health notification in 5 seconds",
                                      kHealthNotificationInFiveSeconds, this));
  // A plain action button would leave the list below as it was, so this one asks for a new reading
  // after running the action.
  column->addWidget(debugButton("Schedule health notifications", [this] {
    getIt<DeveloperActions>()->run(kScheduleHealthNotifications, this);
    updatePendingNotificationsRequests();
  }));

  column->addWidget(debugSectionTitle("Achievements"));
  column->addWidget(
      debugActionButton("Show an achievement notification now", kAchievementNotificationNow, this));
  column->addWidget(debugActionButton("Show an achievement notification in 5 seconds",
                                      kAchievementNotificationInFiveSeconds, this));
  column->addWidget(debugActionButton("Show a money achievement notification now",
                                      kMoneyAchievementNotificationNow, this));
  column->addWidget(debugActionButton("Show all the achievement notifications in 5 seconds",
                                      kAllAchievementNotificationsInFiveSeconds, this));
  column->addWidget(debugButton("Schedule achievement notifications", [this] {
    getIt<DeveloperActions>()->run(kScheduleAchievementNotifications, this);
    updatePendingNotificationsRequests();
  }));

  column->addWidget(debugSectionTitle("Special days"));
  column->addWidget(debugActionButton("Show all the special day notifications now",
                                      kSpecialDayNotificationsNow, this));

  column->addWidget(debugSectionTitle("Mentions"));
  column->addWidget(debugButton("Show a mention notification now", [] {
    runDetached(showMentionAndRemind(), "The mention notification failed");
  }));
  column->addWidget(debugButton("Show a missed mentions notification now", [] {
    // The scheduler is passed on together with its task, since this local pointer ends with the
    // handler while the task may still be running.
    const std::shared_ptr<MissingMentionsNotificationScheduler> scheduler =
        getIt<MissingMentionsNotificationScheduler>();
    runDetached(scheduler, scheduler->scheduleNotification(true),
                "The missed mentions notification failed");
  }));

  column->addWidget(debugSectionTitle("Live sessions"));
  // Sets a shared switch and returns; nothing on this screen changes.
  column->addWidget(debugButton("Show live session banner",
                                [] { getIt<LiveSessionsDebugSwitch>()->setOn(true); }));
  column->addWidget(debugButton("Hide live session banner",
                                [] { getIt<LiveSessionsDebugSwitch>()->setOn(false); }));
  column->addWidget(debugButton("Schedule the 3 notifications of a single live session", [this] {
    const std::shared_ptr<DeveloperActions> actions = getIt<DeveloperActions>();
    actions->run(kScheduleSingleLiveSessionNotifications, this);
    actions->run(kScheduleAchievementNotifications, this);
    updatePendingNotificationsRequests();
  }));
  column->addWidget(debugButton("Show NOW the 3 notifications of a single live session", [this] {
    runDetached(showLiveSessionNotifications(this), "The live session notifications failed");
  }));

  column->addWidget(debugSectionTitle("Pending notifications"));
  column->addWidget(debugButton("Cancel all pending notifications", [this] {
    runDetached(getIt<LocalNotificationCentre>()->cancelAll(), "Cancelling failed");
    updatePendingNotificationsRequests();
  }));
  column->addWidget(debugButton("Show pending notifications requests",
                                [this] { updatePendingNotificationsRequests(); }));
}

// Returns before the answer is there. Each call starts its own reading, and each result replaces
// the whole list, so after two quick taps the list shows whichever reading ends last.
void DebugNotificationsScreen::updatePendingNotificationsRequests() {
  QPointer<DebugNotificationsScreen> self(this);
  runDetached(
      [](QPointer<DebugNotificationsScreen> self) -> QCoro::Task<> {
        const std::shared_ptr<LocalNotificationCentre> centre = getIt<LocalNotificationCentre>();
        const QList<PendingNotificationRequest> pending =
            co_await centre->pendingNotificationRequests();
        if (self) self->showPending(pending);
      }(self),
      "Reading the pending notifications failed");
}

// Rebuilds the list from scratch instead of comparing it with the old one. An empty `pending`
// leaves the count at 0 and no blocks.
void DebugNotificationsScreen::showPending(const QList<PendingNotificationRequest>& pending) {
  m_pendingCount->setText("PendingNotificationsRequests: " + QString::number(pending.size()));
  // `takeAt(0)` removes the first item and hands over its ownership, and the rest move up, so the
  // loop ends with null when the layout is empty. Deleting the item doesn't delete its widget,
  // hence the two deletes; without the first, the old blocks would remain on the page.
  while (QLayoutItem* item = m_pendingList->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (const PendingNotificationRequest& request : pending) {
    auto* block = new QWidget;
    block->setObjectName("debug_pending_request");
    auto* lines = new QVBoxLayout(block);
    lines->setContentsMargins(8, 4, 8, 4);
    lines->setSpacing(2);
    // Id 4 with the title "Sense of taste" reads "ID: 4 - Title: Sense of taste".
    lines->addWidget(
        debugText("ID: " + QString::number(request.id) + " - Title: " + request.title));
    lines->addWidget(debugText("Body: " + request.body));
    // A missing payload reads "null", which tells it from an empty one, where nothing follows the
    // colon.
    lines->addWidget(debugText("Payload: " + request.payload.value_or(QStringLiteral("null"))));
    lines->addWidget(new AppDivider);
    m_pendingList->addWidget(block);
  }
}

// Starts the toast without waiting for it. The screen is its context, so coroutines test their
// pointer before calling this.
void DebugNotificationsScreen::toast(const QString& message) {
  runDetached(showToast(this, message), "The toast failed");
}

#include "moc_debug_notifications_screen.cpp"
