#include "quitter/usecase/achievements/achievements_registration.h"

#include <QVariantMap>

#include "common/widget/autopop_screen.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/notifications/payload.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/achievements/achievements_detail_screen.h"
#include "quitter/usecase/achievements/achievements_list_screen.h"
#include "quitter/usecase/achievements/achievements_notification_scheduler.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/achievements/data/achievement_database.h"
#include "quitter/usecase/achievements/data/custom_achievements_database.h"
#include "quitter/usecase/achievements/rules/achievement_calculator.h"
#include "quitter/usecase/achievements/setup_achievements.h"
#include "quitter/usecase/stats/api/external_quit_data.h"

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
       [](QWidget* homeScreen) -> QCoro::Task<> {
         AchievementsNotificationScheduler scheduler(
             homeScreen, std::make_shared<const AchievementCalculator>());
         co_await scheduler.scheduleNotifications();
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
