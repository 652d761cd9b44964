/*
 * Opens the detail screen for one tip, presses its share button and checks what reaches a fake
 * share sheet: one picture of 1000 by 1000 pixels and a text containing the tip. SetUp registers
 * the fake before the screen is pushed, and TearDown clears the registry again.
 */
#include "quitter/usecase/cravings/tips/tip_of_the_day_detail_screen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "common/infrastructure/disk/file_manager.h"
#include "common/l10n/locale.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_database.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_share_sheet.h"

namespace {

class TipOfTheDayDetailScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileManager::initAppDirectories();
    ServiceRegistry::instance().registerSingleton<ShareSheet>(sheet);
    // The clock's present time serves as the quit date; index 2 picks the third tip, whose group
    // is "Get active".
    const QList<TipOfTheDay> tips =
        TipOfTheDayDatabase::getTipsOfTheDay(*fixture.texts, services.clock->now());
    fixture.navigator->push(
        std::make_unique<Route>(new TipOfTheDayDetailScreen(tips[2]), RouteSettings{}));
    fixture.settle();
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  CravingsTestServices services;
  AppLanguageServices language;
  std::shared_ptr<FakeShareSheet> sheet = std::make_shared<FakeShareSheet>();
  ScreenFixture fixture;
};

TEST_F(TipOfTheDayDetailScreenTest, TheShareButtonSharesThePictureWithTheTipsText) {
  EXPECT_EQ(fixture.find<QLabel>("tip_of_the_day_group")->text(), "Get active");
  fixture.click(fixture.find<QWidget>("tip_of_the_day_share"));
  // Sharing runs detached from the click, so the test settles up to 200 times and stops as soon as
  // a share is recorded.
  for (int i = 0; i < 200 && sheet->shares.isEmpty(); ++i) ScreenFixture::settle();
  ASSERT_EQ(sheet->shares.size(), 1);
  const FakeShareSheet::Share& share = sheet->shares.first();
  ASSERT_EQ(share.files.size(), 1);
  EXPECT_EQ(QImage(share.files.first()).size(), QSize(1000, 1000));
  ASSERT_TRUE(share.text);
  EXPECT_TRUE(share.text->contains(fixture.find<QLabel>("tip_of_the_day_text")->text()))
      << share.text->toStdString();
}

}  // namespace
