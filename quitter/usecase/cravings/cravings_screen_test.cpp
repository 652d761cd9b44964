#include "quitter/usecase/cravings/cravings_screen.h"

#include <gtest/gtest.h>

#include "quitter/usecase/cravings/cravings_test_support.h"
#include "quitter/usecase/cravings/quitlines/quit_lines_screen.h"
#include "testing/common/screen_fixture.h"

namespace {

class CravingsScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { ServiceRegistry::instance().reset(); }

  CravingsTestServices services;
  ScreenFixture fixture;
};

TEST_F(CravingsScreenTest, OpeningLooksTheCountryUpAndTheQuitlineCardOpensTheQuitlines) {
  fixture.navigator->push(std::make_unique<Route>(new CravingsScreen, RouteSettings{}));
  fixture.settle();
  EXPECT_EQ(services.location->calls, 1);
  for (const char* card : {"cravings_tips_card", "cravings_quitlines_card", "cravings_breathing_card"}) {
    EXPECT_TRUE(fixture.find<QWidget>(card)) << card;
  }
  QWidget* quitlines = fixture.find<QWidget>("cravings_quitlines_card");
  fixture.click(quitlines->findChild<QWidget*>("cravings_row_title"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return qobject_cast<QuitLinesScreen*>(fixture.topPage()) != nullptr; }, 2000));
}

}  // namespace
