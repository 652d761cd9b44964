#include "quitter/usecase/heart_recovery/ui/heart_recovery_explanation_sheet.h"

#include <gtest/gtest.h>

#include "common/assets/common_assets.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_url_opener.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

TEST(HeartRecoveryExplanationSheetTest, ASourceRowClosesTheSheetAndOpensTheSourceOfTheTexts) {
  initCommonAssets();
  auto opener = std::make_shared<FakeUrlOpener>();
  ServiceRegistry::instance().registerSingleton<Scheduler>(std::make_shared<VirtualClock>());
  ServiceRegistry::instance().registerSingleton<UrlOpener>(opener);
  ScreenFixture f;
  auto shown = HeartRecoveryExplanationSheet::show(f.screen);
  f.settle();
  ASSERT_NE(f.find("health_source_who"), nullptr);
  QWidget* nhs = f.find("health_source_nhs");
  ASSERT_NE(nhs, nullptr);
  f.click(nhs);
  waitForTask(std::move(shown));
  f.settle();
  EXPECT_EQ(f.find("heart_recovery_explanation_sheet"), nullptr);
  ASSERT_EQ(opener->calls.size(), 1);
  EXPECT_TRUE(opener->calls[0].url.toString().startsWith("https://www.nhs.uk/better-health/quit-smoking/"));
}

}  // namespace
