/*
 * Drives the screen inside a real navigator with substitute services, and checks what the user
 * sees and what reaches the platform and analytics. Tests either set the country the location
 * service reports and wait for the look-up, or pass a code to skip it. Cards are found by the
 * object names of their labels, so renaming those breaks the tests. Since look-ups, card actions
 * and the country list finish asynchronously, the tests poll for their outcome for up to two
 * seconds.
 */
#include "quitter/usecase/cravings/quitlines/quit_lines_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/widget/button/app_button.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "quitter/usecase/cravings/quitlines/country_service_view.h"
#include "quitter/usecase/cravings/quitlines/native_country_names.h"
#include "quitter/usecase/cravings/quitlines/quitline_country_picker.h"
#include "quitter/usecase/cravings/quitlines/quitlines_database.h"
#include "testing/common/screen_fixture.h"

namespace {

class QuitLinesScreenTest : public ::testing::Test {
 protected:
  // Runs before the members below are destroyed, so the registry is emptied while the services
  // still exist.
  void TearDown() override { ServiceRegistry::instance().reset(); }

  QuitLinesScreen* open(std::optional<QString> country = std::nullopt) {
    auto* screen = new QuitLinesScreen(std::move(country));
    fixture.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    fixture.settle();
    return screen;
  }

  // The titles of the cards, in their order.
  QStringList cardTitles() const {
    QStringList titles;
    // Searches the whole window, not one screen, so a test that opens a second screen pops the
    // first.
    for (QLabel* label : fixture.window.findChildren<QLabel*>("service_card_title")) {
      titles << label->text();
    }
    return titles;
  }

  QWidget* cardTitled(const QString& title) const {
    for (QLabel* label : fixture.window.findChildren<QLabel*>("service_card_title")) {
      // Takes the label's direct parent as the card; the callers then look for the button or body
      // text inside it.
      if (label->text() == title) return label->parentWidget();
    }
    return nullptr;
  }

  // Declared before the fixture, so it is built first and destroyed last.
  CravingsTestServices services;
  ScreenFixture fixture;
};

TEST_F(QuitLinesScreenTest, TheNetworkCountryIsShownOnceTheLookUpEnds) {
  services.location->country = "US";
  QuitLinesScreen* screen = open();
  // The selection has no value until the look-up ends, so the cards can only be checked after this
  // wait.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return screen->selectedCode() == std::optional<QString>("US"); }, 2000));
  EXPECT_EQ(services.location->calls, 1);
  EXPECT_EQ(cardTitles(), (QStringList{"1-800-784-8669", "SMS service", "smokefree.gov"}));
  EXPECT_TRUE(fixture.find<QWidget>("quitlines_flag_button"));
}

TEST_F(QuitLinesScreenTest, ACountryWithoutRowOrAFailedLookUpShowsTheNoServiceText) {
  // "AR" is a country without a row; the empty optional stands for a look-up that fails.
  for (const std::optional<QString>& country : {std::optional<QString>("AR"),
                                               std::optional<QString>()}) {
    services.location->country = country;
    QuitLinesScreen* screen = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen->selectedCode().has_value(); }, 2000));
    // The two cases differ only here: the first keeps "AR" although it has no row, the second
    // becomes "". Both show the same text.
    EXPECT_EQ(screen->selectedCode(), country.value_or(""));
    auto* text = fixture.find<QLabel>("quitlines_no_service");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "Your country doesn't have any smoking cessation service");
    EXPECT_FALSE(fixture.find<QWidget>("quitlines_flag_button"));
    fixture.navigator->pop(std::nullopt);
    fixture.settle();
  }
}

TEST_F(QuitLinesScreenTest, TheDutchCallBackCardStandsBetweenPhoneAndWebOnlyWithItsSwitchOn) {
  open("NL");
  EXPECT_EQ(cardTitles(), (QStringList{"0800-1995", "StopBewust", "www.ikstopnu.nl"}));
  fixture.navigator->pop(std::nullopt);
  fixture.settle();

  // The screen reads the switch as it builds its page, so it has to change before the next open.
  services.remote->active = {{"quitlines_ssb_enabled", false}};
  open("NL");
  EXPECT_EQ(cardTitles(), (QStringList{"0800-1995", "www.ikstopnu.nl"}));
}

TEST_F(QuitLinesScreenTest, CardActionsAreCountedThenHandedToThePlatform) {
  open("NZ");
  // A failed ASSERT leaves only this lambda, not the test, and needs it to return void.
  const auto press = [&](const QString& title) {
    QWidget* card = cardTitled(title);
    ASSERT_TRUE(card) << title.toStdString();
    auto* action = card->findChild<AppButton*>("service_card_action");
    ASSERT_TRUE(action);
    fixture.click(action);
  };
  press("0800 778 778");
  press("SMS service");
  press("quit.org.nz");
  // Each press starts a detached task, so the three addresses may arrive after the clicks have
  // returned.
  ASSERT_TRUE(QTest::qWaitFor([&] { return services.urlOpener->calls.size() == 3; }, 2000));
  EXPECT_EQ(services.urlOpener->calls[0].url.toString(), "tel:0800778778");
  EXPECT_EQ(services.urlOpener->calls[1].url.toString(), "sms:4006&body=");
  EXPECT_EQ(services.urlOpener->calls[2].url.toString(), "https://quit.org.nz");
  EXPECT_EQ(services.analytics->eventNames(),
            (QStringList{"quitline_phone_call", "quitline_sms_sent", "quitline_web_open"}));
  // A page without a title is named by its host.
  EXPECT_EQ(services.analytics->events[2].parameters.value("name"), "quit.org.nz");
}

TEST_F(QuitLinesScreenTest, PhoneCardsSayWhetherTheCallIsFree) {
  open("AU");
  QWidget* card = cardTitled("13 78 48");
  ASSERT_TRUE(card);
  // The body is the number's note followed by the sentence for a call that is not toll-free.
  EXPECT_EQ(card->findChild<QLabel*>("service_card_body")->text(),
            "National phone number on quitting smoking. Charges may apply.");
}

TEST_F(QuitLinesScreenTest, TheCountryListIsSortedByNativeNameAndAPickChangesTheCountry) {
  const QList<Quitlines::Service> sorted =
      QuitlineCountryPicker::sortedByNativeName(QuitlinesDatabase::services(std::nullopt));
  // As many rows as the native name table has entries. The count does not depend on the Dutch
  // form, which adds a service to a row and not a row.
  ASSERT_EQ(sorted.size(), 61);
  // Plain code units: Latin capitals, then accented capitals, then other scripts.
  EXPECT_EQ(sorted.first().countryCode, "AU");
  EXPECT_EQ(sorted.last().countryCode, "KR");
  // Compares neighbours only, which is enough to prove the whole order. "Éire", for example, comes
  // after "Việt Nam", because É has a higher code unit than V.
  for (qsizetype i = 1; i < sorted.size(); ++i) {
    EXPECT_LE(QString::compare(nativeCountryNameFor(sorted[i - 1]), nativeCountryNameFor(sorted[i]),
                               Qt::CaseSensitive),
              0);
  }

  QuitLinesScreen* screen = open("NL");
  fixture.click(fixture.find<QWidget>("quitlines_flag_button"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return fixture.find<QWidget>("quitline_country_picker") != nullptr; }, 2000));
  auto* dutch = fixture.find<QWidget>("quitline_country_NL");
  ASSERT_TRUE(dutch);
  // The check mark shows that the screen handed its current code to the list.
  EXPECT_TRUE(dutch->findChild<QWidget*>("quitline_country_selected"));
  fixture.click(fixture.find<QWidget>("quitline_country_BE"));
  // The tap closes the sheet, and only then does the waiting selectCountry resume and change the
  // code.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return screen->selectedCode() == std::optional<QString>("BE"); }, 2000));
  EXPECT_EQ(cardTitles().first(), "0800 111 00");
}

}  // namespace
