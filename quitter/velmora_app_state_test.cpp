#include "quitter/velmora_app_state.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/setup_dependencies.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class VelmoraAppStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forgetProductionGetIt();
    waitForTask(setupProductionGetIt(m_clock));
    waitForTask(getIt<AppUiPreferencesProvider>()->loadAppUIPreferences());
    waitForTask(AppRunTracker(getIt<PreferenceStore>(), m_clock).init());
  }
  void TearDown() override { forgetProductionGetIt(); }

  std::optional<QString> language() const {
    return getIt<AppUiPreferencesProvider>()->getSelectedLanguageCode();
  }

  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
};

TEST_F(VelmoraAppStateTest, LocaleCyclingWrapsAfterTheThirtiethLocale) {
  VelmoraAppState state(m_clock, {});
  state.startIterateThroughLocales();
  EXPECT_TRUE(state.isIteratingThroughLocales());
  m_clock->advance(1999ms);
  EXPECT_NE(language(), "ar");
  m_clock->advance(1ms);
  EXPECT_EQ(language(), "ar");
  m_clock->advance(VelmoraAppState::kLocaleTick * 19);  // 20th tick
  EXPECT_EQ(language(), "pt_BR");
  m_clock->advance(VelmoraAppState::kLocaleTick * 10);  // 30th tick
  EXPECT_EQ(language(), "zh_TW");
  m_clock->advance(VelmoraAppState::kLocaleTick);  // 31st tick: the first again
  EXPECT_EQ(language(), "ar");

  state.stopIterateThroughLocales();
  EXPECT_FALSE(state.isIteratingThroughLocales());
  m_clock->advance(VelmoraAppState::kLocaleTick * 5);
  EXPECT_EQ(language(), "ar") << "the last language set stays";
}

TEST_F(VelmoraAppStateTest, CyclingStartedAgainBeginsWithArabic) {
  VelmoraAppState state(m_clock, {});
  state.startIterateThroughLocales();
  m_clock->advance(VelmoraAppState::kLocaleTick * 3);
  ASSERT_NE(language(), "ar");
  state.stopIterateThroughLocales();
  state.startIterateThroughLocales();
  m_clock->advance(VelmoraAppState::kLocaleTick - 1ms);
  EXPECT_NE(language(), "ar") << "nothing before two seconds";
  m_clock->advance(1ms);
  EXPECT_EQ(language(), "ar");
}

TEST_F(VelmoraAppStateTest, ComingBackToTheForegroundStartsTheFeaturesChores) {
  int reloads = 0;
  VelmoraAppState state(m_clock, {{"course progress", [&]() -> QCoro::Task<> {
                                     ++reloads;
                                     co_return;
                                   }},
                                  {"a chore still to come", {}}});
  EXPECT_EQ(reloads, 0) << "not at the start: the start-up loads do that";
  state.didResume();
  EXPECT_EQ(reloads, 1);
  state.didResume();
  EXPECT_EQ(reloads, 2);
}

}  // namespace
