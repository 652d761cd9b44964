/*
 * Supplies the fixture and the fakes for tests of the profile screens. ProfileTest puts the fakes
 * into the ServiceRegistry, then runs the feature's own set-up, and keeps pointers to them. A test
 * steers them through their public fields and reads back what the screens asked for. Typically it
 * builds a profile with member(), stores it in the use case's answers, opens a screen and calls
 * settle() before checking.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QTimer>
#include <QTest>
#include <memory>

#include "common/infrastructure/http/api_exceptions.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/achievements/api/achievement_repository.h"
#include "quitter/usecase/buddies/api/buddy_card_factory.h"
#include "quitter/usecase/community/api/mute_user_usecase.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/api/report_user_use_case.h"
#include "quitter/usecase/health/api/health_improvement_repository.h"
#include "quitter/usecase/home/api/overall_progress_widget_factory.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/usecase/profile/setup_profile.h"
#include "testing/common/screen_fixture.h"
#include "testing/profiles/held_public_users_profile_cache.h"
#include "testing/profiles/profiles_backend_test.h"
#include "testing/wait_for_task.h"

// The profile use case over the held cache: a held nick answers its record (and the cache keeps
// it), an unknown one MissingUserException; `failNext` throws once; `hold` keeps the answers
// back until `release`.
class HeldPublicUserProfileUseCase : public PublicUserProfileUseCase {
 public:
  explicit HeldPublicUserProfileUseCase(std::shared_ptr<HeldPublicUsersProfileCache> cache)
      : m_cache(std::move(cache)) {}

  QCoro::Task<PublicUserProfile> launch(QString nick) override {
    // Recorded before any waiting or throwing, so held and failed calls are listed too.
    launched << nick;
    // Polls about every millisecond while the event loop keeps running, so a test can look at the
    // waiting screen and then set holding to false to let the call go on.
    while (holding) {
      QTimer tick;
      tick.setSingleShot(true);
      tick.start(1);
      co_await tick;
    }
    // Checked after the hold, so a failure set while a call is held still strikes that call.
    if (failNext) {
      const std::exception_ptr failure = failNext;
      // Cleared before the throw, so a retry gets past this point.
      failNext = nullptr;
      std::rethrow_exception(failure);
    }
    const auto found = answers.constFind(nick.toLower());
    if (found == answers.constEnd()) throw MissingUserException();
    // Updated before returning, so the cache holds the record by the time the awaiting caller
    // resumes.
    m_cache->update(*found);
    co_return *found;
  }

  // Keys must be lower case: launch() lowers the nick, so "Moss" and "MOSS" both find "moss",
  // while a key "Moss" would never match.
  QHash<QString, PublicUserProfile> answers;
  std::exception_ptr failNext;
  bool holding = false;
  QStringList launched;

 private:
  std::shared_ptr<HeldPublicUsersProfileCache> m_cache;
};

// Muting, reporting and the muted list, recorded.
class RecordedMuting : public MutedUsersDatabase, public MuteUserUsecase, public ReportUserUseCase {
 public:
  // Returns the live list, so a nick muted through add() or mute() shows up in the next call.
  QStringList mutedUsers() override { return muted; }
  QCoro::Task<> add(QString nick) override {
    muted << nick;
    co_return;
  }
  QCoro::Task<> remove(QString nick) override {
    // Takes out every copy, since add() and mute() append without looking for duplicates.
    muted.removeAll(nick);
    co_return;
  }
  // Writes to the same list as add(), so a test sees a mute whichever interface the screen used.
  void mute(const QString& nick) override { muted << nick; }
  // Records a report only; the muted list stays untouched.
  QCoro::Task<> launch(QString nick) override {
    reported << nick;
    co_return;
  }

  QStringList muted;
  QStringList reported;
};

// Counts of the health improvements and achievements reached: one per whole day smoke-free
// (health) and one per whole week (achievements).
class CountedProgress : public HealthImprovementRepository,
                        public AchievementRepository,
                        public OverallProgressWidgetFactory,
                        public BuddyCardFactory {
 public:
  std::vector<HealthImprovement> completedHealthImprovements(const QuitStats& stats) const override;
  // With no next and no last improvement, the count of completed ones is the only health figure on
  // offer.
  std::optional<HealthImprovement> getNextHealthImprovementToUnlock(const QuitStats&) const override {
    return std::nullopt;
  }
  std::optional<HealthImprovement> getLastUnlockedHealthImprovement(const QuitStats&) const override {
    return std::nullopt;
  }
  QString body(const AppLocalizations&, const HealthImprovement&) const override { return {}; }

  // The full, sorted and home lists stay empty; only unlockedAchievements() has content.
  AchievementList achievements() const override { return {}; }
  AchievementList sortedAchievements(const Quitter&, const QuitStats&) const override { return {}; }
  AchievementList unlockedAchievements(const Quitter& quitter, const QuitStats& stats) const override;
  AchievementList homeAchievements(const Quitter&, const QuitStats&, bool) const override {
    return {};
  }
  std::optional<QString> title(const AppLocalizations&, const std::shared_ptr<const Achievement>&,
                               const Quitter&) const override {
    return std::nullopt;
  }
  QString iconPath(const Achievement&) const override { return {}; }
  void updateRemainingTimes(const AchievementList&, const Quitter&) override {}
  std::chrono::microseconds remainingTime(const Achievement&) const override { return {}; }

  QWidget* createOverallProgress(QWidget* parent, const Quitter&) override {
    auto* figures = new QLabel(QStringLiteral("figures"), parent);
    // The object name is how a test finds the label, whose lifetime belongs to the parent.
    figures->setObjectName("overall_progress_sample");
    return figures;
  }
  QWidget* createBuddyCard(QWidget* parent, const QString& nick) override {
    // The nick is part of the text, so a test can check whose card was asked for.
    auto* card = new QLabel("card for " + nick, parent);
    card->setObjectName("buddy_card_sample");
    return card;
  }
};

// The profile screens over the profiles' fake back end, with the other features' parts held or
// recorded, after the profiles' own set-up.
class ProfileTest : public ProfilesBackendTest {
 protected:
  // Order matters: the base set-up comes first, and setupProfile() runs last, when the fakes are
  // already registered.
  void SetUp() override {
    ProfilesBackendTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PublicUserProfileUseCase>(profileUseCase);
    // One object stands behind all three interfaces, so a mute through one is visible in the list
    // read through another.
    registry.registerSingleton<MutedUsersDatabase>(muting);
    registry.registerSingleton<MuteUserUsecase>(muting);
    registry.registerSingleton<ReportUserUseCase>(muting);
    registry.registerSingleton<HealthImprovementRepository>(progress);
    registry.registerSingleton<AchievementRepository>(progress);
    registry.registerSingleton<OverallProgressWidgetFactory>(progress);
    registry.registerSingleton<BuddyCardFactory>(progress);
    registry.registerSingleton<SuperUsersDatabase>(superUsers);
    userAvatar = std::make_shared<UserAvatarDatabase>(
        preferences, clock,
        [this] {
          // Looked up on each call, so the avatar follows a sign-in or sign-out during the test;
          // without a session there is none. The lambda captures the fixture, which must outlive
          // its use.
          const std::optional<Credentials>& session = credentials->credentials();
          return session ? session->avatar() : std::nullopt;
        },
        [](const QString& name) { return AvatarUrlGenerator().smallSizeUrl(name)->toString(); });
    registry.registerSingleton<UserAvatarDatabase>(userAvatar);
    setupProfile();
  }

  // A member as the back end describes it: with location and bio, quit `daysQuit` days ago.
  PublicUserProfile member(const QString& nick, std::optional<int> daysQuit = 40) const {
    PublicUserProfile profile;
    profile.nick = nick;
    profile.location = QStringLiteral("Leiden");
    profile.bio = QStringLiteral("Walking every day");
    profile.updatedAt = clock->now();
    // Passing std::nullopt leaves the quit date and the smoking figures unset. Otherwise ten a day
    // from packs of 20 at 6.0 make half a pack, or 3.0, a day.
    if (daysQuit) {
      profile.lastCigarette = clock->now().addDays(-*daysQuit);
      profile.cigarettesPerPack = 20;
      profile.cigarettesPerDay = 10;
      profile.packPrice = 6.0;
    }
    return profile;
  }

  static void settle() {
    // One round may only start the next step of a chain of coroutines, so several are run.
    for (int i = 0; i < 10; ++i) ScreenFixture::settle();
  }

  std::shared_ptr<UserAvatarDatabase> userAvatar;
  // The cache comes from the base class, which is constructed before these members, so the use
  // case and the tests share one cache.
  std::shared_ptr<HeldPublicUserProfileUseCase> profileUseCase =
      std::make_shared<HeldPublicUserProfileUseCase>(profiles);
  std::shared_ptr<RecordedMuting> muting = std::make_shared<RecordedMuting>();
  std::shared_ptr<CountedProgress> progress = std::make_shared<CountedProgress>();
  // "Boss" is on the first list and "Staffer" on the fourth, so tests must use these nicks to meet
  // a listed user.
  std::shared_ptr<SuperUsersDatabase> superUsers = std::make_shared<SuperUsersDatabase>(
      SuperUsersDatabase::Lists{{"Boss"}, {}, {}, {"Staffer"}});
};
