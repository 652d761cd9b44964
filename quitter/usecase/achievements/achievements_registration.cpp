#include "quitter/usecase/achievements/achievements_registration.h"

#include <QPointer>
#include <QVariantMap>

#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/payload.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/achievements_detail_screen.h"
#include "quitter/usecase/achievements/achievements_list_screen.h"
#include "quitter/usecase/achievements/achievements_notification_scheduler.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/achievements/api/money_achievement.h"
#include "quitter/usecase/achievements/api/saved_time_achievement.h"
#include "quitter/usecase/achievements/data/achievement_database.h"
#include "quitter/usecase/achievements/data/custom_achievements_database.h"
#include "quitter/usecase/achievements/rules/achievement_calculator.h"
#include "quitter/usecase/achievements/setup_achievements.h"
#include "quitter/usecase/stats/api/external_quit_data.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

namespace {

QCoro::Task<> loadCustomAchievements() { co_await CustomAchievementsDatabase::instance()->load(); }

// The achievement of an id, none for an id no longer known (a deleted goal).
std::shared_ptr<const Achievement> knownAchievement(const QString& id) {
  for (const auto& achievement : AchievementDatabase().achievements()) {
    if (achievement->id() == id) return achievement;
  }
  return nullptr;
}

// Two months and a day into the quit: a good part of the grid unlocked.
Quitter achievementsSampleQuitter() {
  return Quitter(getIt<TimeProvider>()->now().addDays(-62), 20, 20, 5.0, std::nullopt);
}

QCoro::Task<> scheduleAchievementNotifications(QWidget* homeScreen) {
  AchievementsNotificationScheduler scheduler(homeScreen,
                                              std::make_shared<const AchievementCalculator>());
  co_await scheduler.scheduleNotifications();
}

// The developer tools' notifications of `achievements`, each after `delay`, with the figures of
// the stored quit data (none without them).
QCoro::Task<> notifyAchievements(QPointer<QWidget> context, AchievementList achievements,
                                 std::chrono::milliseconds delay) {
  const std::optional<Quitter> quitter = currentQuitter();
  if (!quitter || !context) co_return;
  const QuitStats stats = QuitStatsCalculator(*quitter, getIt<TimeProvider>()->now()).calculate();
  AchievementsNotificationScheduler scheduler(context,
                                              std::make_shared<const AchievementCalculator>());
  for (const auto& achievement : achievements) {
    co_await scheduler.scheduleNotification(achievement, stats, delay);
  }
}

// The catalogue's first achievement of that kind.
template <class Kind>
AchievementList firstAchievementOf() {
  for (const auto& achievement : AchievementDatabase().achievements()) {
    if (std::dynamic_pointer_cast<const Kind>(achievement)) return {achievement};
  }
  return {};
}

DeveloperAction achievementNotifications(QLatin1StringView name,
                                         std::function<AchievementList()> achievements,
                                         std::chrono::milliseconds delay) {
  return {name, [achievements = std::move(achievements), delay](QWidget* context) {
            runDetached(notifyAchievements(context, achievements(), delay),
                        "The achievement notification failed");
          }};
}

}  // namespace

FeatureRegistration achievementsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("achievements");
  registration.setUp = setupAchievements;
  registration.notificationKinds = {
      {AchievementsNotificationScheduler::kPayloadType,
       [](const Payload& payload) {
         return "/achievements/detail?id=" + Payload::queryValue(payload.id);
       },
       5,
       scheduleAchievementNotifications}};
  using namespace std::chrono_literals;
  registration.developerActions = {
      achievementNotifications(DeveloperActionNames::kAchievementNotificationNow,
                               firstAchievementOf<SavedTimeAchievement>, 200ms),
      achievementNotifications(DeveloperActionNames::kAchievementNotificationInFiveSeconds,
                               firstAchievementOf<SavedTimeAchievement>, 5s),
      achievementNotifications(DeveloperActionNames::kMoneyAchievementNotificationNow,
                               firstAchievementOf<MoneyAchievement>, 200ms),
      achievementNotifications(DeveloperActionNames::kAllAchievementNotificationsInFiveSeconds,
                               [] { return AchievementDatabase().achievements(); }, 5s),
      {DeveloperActionNames::kScheduleAchievementNotifications, [](QWidget* context) {
         runDetached(scheduleAchievementNotifications(context), "The achievement schedule failed");
       }}};
  registration.startUpLoads = {
      {QStringLiteral("CustomAchievementsDatabase"), loadCustomAchievements}};
  registration.screens = {
      {ScreenNames::kAchievementsList,
       {"/achievements"},
       [](const QVariantMap& arguments) -> QWidget* {
         if (const auto member = ExternalQuitData::fromArguments(arguments)) {
           return new AchievementsListScreen(member->nick, member->quitter);
         }
         const std::optional<Quitter>& quitter = currentQuitter();
         if (!quitter) return new AutoPopScreen;
         return new AchievementsListScreen(std::nullopt, *quitter);
       },
       [] { return new AchievementsListScreen(std::nullopt, achievementsSampleQuitter()); }},
      {ScreenNames::kAchievementsDetail,
       {"/achievements/detail"},
       [](const QVariantMap& arguments) -> QWidget* {
         const std::optional<Quitter>& quitter = currentQuitter();
         // A tap on an old notification of a deleted goal leaves the list in front.
         const auto achievement = knownAchievement(arguments.value("id").toString());
         if (!quitter || !achievement) return new AutoPopScreen;
         const AchievementFrom from = arguments.value("fromNotification").toBool()
                                          ? AchievementFrom::notification
                                          : AchievementFrom::list;
         return new AchievementsDetailScreen(std::nullopt, *quitter, achievement, from);
       },
       [] {
         return new AchievementsDetailScreen(std::nullopt, achievementsSampleQuitter(),
                                             knownAchievement("ach_cigarettes_200"),
                                             AchievementFrom::list);
       }},
  };
  registration.routeLookups = [](RouteLookups& lookups) {
    lookups.hasAchievement = [](const QString& id) { return knownAchievement(id) != nullptr; };
  };
  return registration;
}
