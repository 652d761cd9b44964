#include "quitter/usecase/live_sessions/live_sessions_registration.h"

#include <QPointer>
#include <QSet>

#include "common/generated/app_localizations.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/payload.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/live_sessions_gallery_samples.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"
#include "quitter/usecase/live_sessions/reminders/live_sessions_notification_scheduler.h"
#include "quitter/usecase/live_sessions/setup_live_sessions.h"
#include "quitter/usecase/live_sessions/ui/expert/expert_detail_screen.h"
#include "quitter/usecase/live_sessions/ui/list/live_sessions_list_screen.h"
#include "quitter/usecase/live_sessions/ui/detail/session_detail_screen.h"
#include "quitter/widgets/user_language_provider.h"

namespace {

QCoro::Task<> loadLiveSessions() {
  const std::shared_ptr<GetSessionsUseCase> useCase = getIt<GetSessionsUseCase>();
  try {
    co_await useCase->launch();
  } catch (const std::exception& failure) {
    // Offline without a stored copy: the screens ask again when they open.
    qCDebug(lcLiveSessions) << "Live sessions not loaded at start:" << failure.what();
  }
}

// Without the sessions (offline, no stored copy) there is nothing to remind of; the other kinds
// of the rebuild still get their turn.
QCoro::Task<> scheduleLiveSessionReminders(QWidget* homeScreen) {
  LiveSessionsNotificationScheduler scheduler(homeScreen);
  try {
    co_await scheduler.scheduleNotifications();
  } catch (const std::exception& failure) {
    qCDebug(lcLiveSessions) << "Live-session reminders not scheduled:" << failure.what();
  }
}

// The developer tools' three reminders of the first loaded session, each 200 ms from now.
QCoro::Task<> remindOfFirstLiveSession(QPointer<QWidget> context) {
  const std::vector<LiveSession> sessions = co_await getIt<LiveSessionsRepository>()->getLiveSessions();
  if (sessions.empty() || !context) co_return;
  LiveSessionsNotificationScheduler scheduler(context);
  co_await scheduler.scheduleNotification(sessions.front(), std::chrono::milliseconds(200));
}

// The gallery's sessions, in the user's language, held as if loaded; the held copy has them in
// every language of the catalogue too, as the back end's list would, so that a screen left open
// while the language changes still lists them.
std::vector<LiveSession> heldGallerySessions() {
  std::vector<LiveSession> sessions = liveSessionGallerySamples(getIt<TimeProvider>()->now());
  const QString language = getIt<UserLanguageProvider>()->language();
  for (LiveSession& session : sessions) session.language = language;
  std::vector<LiveSession> held = sessions;
  QSet<QString> others;
  for (const Locale& locale : AppLocalizations::supportedLocales()) others << locale.languageCode;
  others.remove(language.left(2));
  for (const QString& other : std::as_const(others)) {
    for (LiveSession session : sessions) {
      session.language = other;
      held.push_back(std::move(session));
    }
  }
  getIt<LiveSessionsChangeNotifier>()->setSessions(std::move(held));
  return sessions;
}

}  // namespace

FeatureRegistration liveSessionsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("live_sessions");
  registration.setUp = setupLiveSessions;
  registration.deferredChores = {{std::chrono::seconds(1), "live sessions", loadLiveSessions}};
  // The reminders come first in a schedule rebuild.
  registration.notificationKinds = {
      {LiveSessionsNotificationScheduler::kPayloadType,
       [](const Payload& payload) {
         return "/liveSessions/detail?id=" + Payload::queryValue(payload.id);
       },
       1, scheduleLiveSessionReminders}};
  registration.developerActions = {
      {DeveloperActionNames::kScheduleSingleLiveSessionNotifications, [](QWidget* context) {
         runDetached(remindOfFirstLiveSession(context), "The live session reminders failed");
       }}};
  registration.screens = {
      {ScreenNames::kLiveSessionsList,
       {"/liveSessions"},
       [](const QVariantMap&) -> QWidget* { return new LiveSessionsListScreen; },
       [] {
         heldGallerySessions();
         return static_cast<QWidget*>(new LiveSessionsListScreen);
       }},
      {ScreenNames::kSessionDetail,
       {"/liveSessions/detail"},
       [](const QVariantMap& arguments) -> QWidget* {
         return new SessionDetailScreen(arguments.value("id").toString());
       },
       [] { return static_cast<QWidget*>(new SessionDetailScreen(heldGallerySessions().at(1))); }},
      {ScreenNames::kExpertDetail,
       {},
       [](const QVariantMap&) -> QWidget* { return new ExpertDetailScreen(ExpertDetails::builtIn); },
       {}},
  };
  return registration;
}
