/*
 * Checks the export from the file's name to its removal, and the way a time-out is shown. The
 * fixture fixes the time zone and swaps in a fake share sheet, so that the file name and the
 * shares can be compared exactly. The screen tests drive the real screen, use case and API client
 * against the test backend, and wait on conditions because the download is asynchronous.
 */
#include "quitter/usecase/settings/account/download_personal_data_screen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <ctime>

#include "common/infrastructure/disk/file_manager.h"
#include "quitter/usecase/settings/account/download_personal_data_api_call.h"
#include "quitter/usecase/settings/account/download_personal_data_use_case.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_share_sheet.h"

namespace {

using namespace std::chrono_literals;

// SetUp() and TearDown() mirror each other: the base class is set up first and torn down last, and
// the zone is put back in between.
class DownloadPersonalDataTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    FileManager::initAppDirectories();
    ServiceRegistry::instance().registerSingleton<ShareSheet>(sheet);
    m_zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Madrid");
    // The C library keeps its own copy of the zone, so tzset() has to follow each change of TZ.
    tzset();
  }
  void TearDown() override {
    qputenv("TZ", m_zone);
    tzset();
    SettingsTest::TearDown();
  }

  std::shared_ptr<DownloadPersonalDataUseCase> useCase(VelmoraApiClient::Settings clientSettings) {
    return std::make_shared<DownloadPersonalDataUseCase>(
        std::make_shared<DownloadPersonalDataApiCall>(
            std::make_shared<VelmoraApiClient>(clientSettings)),
        clock);
  }

  // Created with the fixture object, so it exists before SetUp() registers it.
  std::shared_ptr<FakeShareSheet> sheet = std::make_shared<FakeShareSheet>();
  QByteArray m_zone;
};

TEST_F(DownloadPersonalDataTest, TheFileIsNamedAfterTheLocalTimeOfTheDownload) {
  // In early March summer time has not begun, so Madrid is one hour ahead of UTC.
  clock->setNow(QDateTime(QDate(2025, 3, 5), QTime(13, 7, 9), Qt::UTC));  // 14:07:09 in Madrid
  EXPECT_EQ(useCase(settings())->fileName(), "velmora-personal-data-2025-03-05-14-07-09.zip");
}

TEST_F(DownloadPersonalDataTest, TheExportIsSharedKeptForSharingAgainAndGoneWhenTheScreenCloses) {
  signInAccount();
  backend.exportData = "PK\x03\x04 personal data";
  ScreenFixture f;
  auto* screen = new DownloadPersonalDataScreen(useCase(settings()));
  f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
  ScreenFixture::settle();
  f.click(f.find<QWidget>("download_personal_data_download"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->shares.isEmpty(); }, 5000));
  ASSERT_TRUE(screen->file());
  const QString file = *screen->file();
  EXPECT_TRUE(file.endsWith(".zip"));
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The content only has to arrive unchanged; nothing here unpacks it.
  EXPECT_EQ(written.readAll(), backend.exportData);
  written.close();
  ScreenFixture::settle();
  f.click(f.find<QWidget>("download_personal_data_share_again"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->shares.size() == 2; }, 5000));
  f.navigator->systemBack();
  // The file is removed in the screen's destructor, which may take several turns of the event loop
  // after going back.
  for (int i = 0; i < 5; ++i) ScreenFixture::settle();
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DownloadPersonalDataTest, TheExportGivesUpAfterThreeMinutesAndSaysSo) {
  EXPECT_EQ(VelmoraApiClient::Settings::fromEnvironment().downloadTimeout, 180s);
  signInAccount();
  // The backend holds back its answer, so only the client's time-out can end the request.
  backend.holdNext("users/exportPersonalData");
  VelmoraApiClient::Settings impatient = settings();
  // The real limit of 180 seconds is checked above; 50 milliseconds keep the test short.
  impatient.downloadTimeout = 50ms;
  ScreenFixture f;
  auto* screen = new DownloadPersonalDataScreen(useCase(impatient));
  f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
  ScreenFixture::settle();
  f.click(f.find<QWidget>("download_personal_data_download"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog"); }, 5000));
  EXPECT_FALSE(screen->file());
  // The failure leads back to the first state, where the download can be started again.
  EXPECT_NE(f.find<QWidget>("download_personal_data_download"), nullptr);
  backend.dropHeld();
}

}  // namespace
