/*
 * Drives the quit data form through real clicks and key presses and checks what reaches the store,
 * the back end and the navigator. Tests store a quitter, open the screen on a fixture, act, and
 * then wait, because saves run detached and finish after the click returns. The cases cover
 * validation on leaving, the fallback for an emptied field, both kinds of picker, time zones,
 * saves in quick succession and a failing back end.
 */
#include "quitter/usecase/settings/quit_data/edit_quitter_data_screen.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTest>
#include <ctime>

#include "common/widget/button/app_button.h"
#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "quitter/widgets/app_cupertino_date_time_picker.h"
#include "quitter/widgets/picker_wheel.h"
#include "testing/common/screen_fixture.h"

namespace {

using namespace std::chrono_literals;

// A whole minute: a pick sets the seconds to zero, so odd seconds here would break the comparisons
// of exact moments.
const QDateTime kEditorTestQuitDate(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);

class EditQuitterDataScreenTest : public SettingsTest {
 protected:
  // The time zone belongs to the whole process, so its setting is noted here and put back in
  // TearDown(); otherwise one test's zone would reach the next.
  void SetUp() override {
    SettingsTest::SetUp();
    m_zone = qgetenv("TZ");
  }
  void TearDown() override {
    qputenv("TZ", m_zone);
    tzset();
    SettingsTest::TearDown();
  }

  static void setProcessZone(const char* zone) {
    // tzset() makes the C library read TZ again. Change the zone before open(), since the screen's
    // constructor converts the quit date to local time.
    qputenv("TZ", zone);
    tzset();
  }

  // Call storeQuitter() first, as the current quitter is dereferenced here. The screen goes on top
  // of a route that is already there, so a route count of 2 means that it is open and 1 that it
  // has closed.
  EditQuitterDataScreen* open(ScreenFixture& f) {
    auto* screen = new EditQuitterDataScreen(*currentQuitter());
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  static AppTextFormField* field(ScreenFixture& f, const char* name) {
    return f.find<AppTextFormField>(QString::fromLatin1(name));
  }

  // Replaces the field's text as typed keys would.
  static void retype(AppTextFormField* target, const QString& keys) {
    // Backspace on the selected text empties the field, so empty `keys` leave it empty. Typed keys
    // go through the digit validator or the money formatter, as a user's would.
    auto* editor = static_cast<QLineEdit*>(target->editor());
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, keys);
  }

  static void pressBack(ScreenFixture& f) {
    f.click(f.topPage()->findChild<QWidget*>("back_button"));
  }

  std::optional<Quitter> storedQuitter() {
    // Loads through a new database object, so the tests compare what the preferences hold and not
    // a copy kept by the screen.
    return waitForTask(QuitterDatabase(preferences).loadQuitter());
  }

  QByteArray m_zone;
};

struct PriceShownCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* deviceLocale;
  const char* appLanguage;
  double price;
  const char* shown;
};

class EditQuitterDataPriceTest : public EditQuitterDataScreenTest,
                                 public ::testing::WithParamInterface<PriceShownCase> {};

// Opens and leaves without typing. A route count of 1 shows that the displayed text passed
// validation in the app's language, and the stored price that it was read back unchanged. All the
// prices end in .5, which a double holds exactly, so plain equality works.
TEST_P(EditQuitterDataPriceTest, ShowsThePriceInTheAppLanguageWithoutGroupingAndKeepsItOnLeaving) {
  const PriceShownCase& c = GetParam();
  language->setDeviceLocale(c.deviceLocale);
  language->setAppLanguage(QString::fromLatin1(c.appLanguage));
  storeQuitter(Quitter(kEditorTestQuitDate, 20, 10, c.price, std::nullopt));
  ScreenFixture f(c.appLanguage);
  open(f);
  EXPECT_EQ(field(f, "edit_quitter_data_price")->text(), QString::fromUtf8(c.shown));
  pressBack(f);
  runPending();
  EXPECT_EQ(f.navigator->routeCount(), 1);
  EXPECT_EQ(storedQuitter()->packPrice(), c.price);
}

// German groups with a dot and marks decimals with a comma, English the other way round, so
// reading one with the other's marks would change the price.
INSTANTIATE_TEST_SUITE_P(
    Languages, EditQuitterDataPriceTest,
    ::testing::Values(PriceShownCase{"german", "de_DE", "de", 1234.5, "1234,5"},
                      PriceShownCase{"english", "en_US", "en", 1234.5, "1234.5"},
                      // The device's German marks must not leak into the English field.
                      PriceShownCase{"englishOnGermanDevice", "de_DE", "en", 4.5, "4.5"},
                      PriceShownCase{"frenchSpaceGrouping", "fr_FR", "fr", 12345.5, "12345,5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditQuitterDataScreenTest, AZeroCountKeepsTheScreenOpenUntilItIsAValidNumber) {
  storeQuitter(Quitter(kEditorTestQuitDate, 25, 10, 4.5, std::nullopt));
  ScreenFixture f;
  open(f);
  AppTextFormField* perPack = field(f, "edit_quitter_data_per_pack");
  retype(perPack, "0");
  pressBack(f);
  EXPECT_EQ(f.navigator->routeCount(), 2);
  EXPECT_EQ(perPack->errorText(), f.texts->hint_enter_a_number());
  retype(perPack, "20");
  pressBack(f);
  // The route closes without waiting for the save, so the store is read only once the change has
  // been published.
  ASSERT_TRUE(waitForPublished());
  EXPECT_EQ(f.navigator->routeCount(), 1);
  EXPECT_EQ(storedQuitter()->cigarettesPerPack(), 20);
}

TEST_F(EditQuitterDataScreenTest, AnInvalidPriceKeepsTheScreenOpenUntilItIsAValidPrice) {
  storeQuitter(Quitter(kEditorTestQuitDate, 25, 10, 4.5, std::nullopt));
  ScreenFixture f;
  open(f);
  AppTextFormField* price = field(f, "edit_quitter_data_price");
  // Empty, zero, a lone decimal mark (shown as "0.") and zero with decimals.
  for (const char* typed : {"", "0", ".", "0.00"}) {
    SCOPED_TRACE(typed);
    retype(price, QString::fromLatin1(typed));
    pressBack(f);
    ASSERT_EQ(f.navigator->routeCount(), 2);
    EXPECT_EQ(price->errorText(), f.texts->hint_enter_a_price());
    // The pack size is still a valid 25, so the price alone is marked.
    EXPECT_EQ(field(f, "edit_quitter_data_per_pack")->errorText(), std::nullopt);
  }
  // Runs any pending work first, so that a save started by mistake would show in the store.
  runPending();
  EXPECT_EQ(storedQuitter()->packPrice(), 4.5) << "nothing was saved meanwhile";
  retype(price, "5.5");
  pressBack(f);
  ASSERT_TRUE(waitForPublished());
  EXPECT_EQ(f.navigator->routeCount(), 1);
  EXPECT_EQ(storedQuitter()->packPrice(), 5.5);
}

TEST_F(EditQuitterDataScreenTest, ACountTakesNoMoreDigitsThanTheQuestionnaire) {
  storeQuitter(Quitter(kEditorTestQuitDate, 25, 10, 4.5, std::nullopt));
  ScreenFixture f;
  open(f);
  AppTextFormField* perDay = field(f, "edit_quitter_data_per_day");
  // The validator takes "123" and turns down the other 22 digits.
  retype(perDay, "1234567890123456789012345");
  EXPECT_EQ(perDay->text(), "123");
}

TEST_F(EditQuitterDataScreenTest, AnEmptiedPriceComesBackWhenADateIsPickedAndIsStoredWithIt) {
  // Android takes the dialogs instead of the wheels.
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  storeQuitter(Quitter(kEditorTestQuitDate, 20, 10, 4.5, std::nullopt));
  ScreenFixture f;
  EditQuitterDataScreen* screen = open(f);
  AppTextFormField* price = field(f, "edit_quitter_data_price");
  retype(price, "");
  f.click(f.find<QWidget>("edit_quitter_data_pick_date"));
  auto* calendar = f.find<QCalendarWidget>("date_picker_calendar");
  ASSERT_NE(calendar, nullptr);
  // The dialog offers exactly the questionnaire's range.
  EXPECT_EQ(calendar->minimumDate(), QDate(1950, 1, 1));
  EXPECT_EQ(calendar->maximumDate(), QDate(2500, 1, 1));
  calendar->setSelectedDate(QDate(2025, 2, 20));
  f.click(f.find<QWidget>("picker_done"));
  ASSERT_TRUE(waitForPublished());
  // The pick saved without validating, so saveToDatabase() put the stored 4.5 back into the
  // emptied field.
  EXPECT_EQ(price->text(), "4.5");
  const std::optional<Quitter> stored = storedQuitter();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->packPrice(), 4.5);
  EXPECT_EQ(stored->quitDate().toLocalTime().date(), QDate(2025, 2, 20));
  EXPECT_EQ(screen->quitDate().date(), QDate(2025, 2, 20));
}

// Leaving still runs both use cases. The backup is posted, while the local side is left as it was:
// the same preference text, no schedule rebuild and no entry in the app group.
TEST_F(EditQuitterDataScreenTest, LeavingUnchangedWhileSignedInPostsOnceAndWritesNothing) {
  storeQuitter(
      Quitter(kEditorTestQuitDate, 20, 10, 4.5, QuitterCurrency::fromCurrencyCodeOrNull("EUR")));
  signInAccount();
  const QString before = *preferences->getString(QuitterDatabase::kPreferenceKey);
  ScreenFixture f;
  open(f);
  pressBack(f);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !backend.requestsTo("users/saveProfileQuitData").isEmpty(); }, 5000));
  // Runs what is still queued, so that a second post or a late write would be seen by the checks
  // below.
  runPending();
  EXPECT_EQ(f.navigator->routeCount(), 1);
  EXPECT_EQ(backend.requestsTo("users/saveProfileQuitData").size(), 1);
  EXPECT_EQ(preferences->getString(QuitterDatabase::kPreferenceKey), before);
  EXPECT_EQ(scheduleRebuilds, 0);
  EXPECT_FALSE(appGroup->getString("flutter.quitter"));
}

TEST_F(EditQuitterDataScreenTest, PickingATimeAfterMidnightEastOfUtcKeepsTheLocalDate) {
  setProcessZone("Europe/Berlin");
  // 00:30 in Berlin on 2 March is still 1 March in UTC.
  storeQuitter(
      Quitter(QDateTime(QDate(2025, 3, 1), QTime(23, 30), Qt::UTC), 20, 10, 4.5, std::nullopt));
  ScreenFixture f;
  EditQuitterDataScreen* screen = open(f);
  f.click(f.find<QWidget>("edit_quitter_data_pick_time"));
  auto* minute =
      f.find<AppCupertinoDateTimePicker>("time")->findChild<PickerWheel*>("minute_wheel");
  ASSERT_NE(minute, nullptr);
  // One step moves the minute wheel from 30 to 31.
  QTest::keyClick(minute, Qt::Key_Down);
  ASSERT_TRUE(waitForPublished());
  // The new time is joined to the local day. Joined to the UTC day it would give 00:31 on 1 March,
  // a day too early.
  EXPECT_EQ(screen->quitDate(), QDateTime(QDate(2025, 3, 2), QTime(0, 31), Qt::LocalTime));
  EXPECT_EQ(storedQuitter()->quitDate(), QDateTime(QDate(2025, 3, 1), QTime(23, 31), Qt::UTC));
}

// Each key press saves by itself, so two saves follow closely. The later one, 08:02 UTC, has to
// win in the store and arrive last at the back end.
TEST_F(EditQuitterDataScreenTest,
       TwoQuickPickerChangesLeaveTheSecondInTheStoreAndLastOnTheBackEnd) {
  storeQuitter(Quitter(kEditorTestQuitDate, 20, 10, 4.5, std::nullopt));
  signInAccount();
  ScreenFixture f;
  open(f);
  f.click(f.find<QWidget>("edit_quitter_data_pick_time"));
  auto* minute =
      f.find<AppCupertinoDateTimePicker>("time")->findChild<PickerWheel*>("minute_wheel");
  QTest::keyClick(minute, Qt::Key_Down);
  QTest::keyClick(minute, Qt::Key_Down);
  // Waits for both posts, since after the first one the back end may still hold 08:01.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return backend.requestsTo("users/saveProfileQuitData").size() == 2; }, 5000));
  ASSERT_TRUE(waitForPublished(2));
  const QDateTime second = kEditorTestQuitDate.addSecs(120);
  EXPECT_EQ(storedQuitter()->quitDate(), second);
  EXPECT_EQ(backend.requestsTo("users/saveProfileQuitData").last().formValue("lastPiti"),
            QString::number(second.toMSecsSinceEpoch()));
  EXPECT_EQ(accounts.accounts().first().quitFields.value("lastPiti"),
            QString::number(second.toMSecsSinceEpoch()));
}

TEST_F(EditQuitterDataScreenTest, WithTheBackEndDownASaveRecordsOneNonFatalReportAndStoresLocally) {
  storeQuitter(Quitter(kEditorTestQuitDate, 20, 10, 4.5, std::nullopt));
  signInAccount();
  // Makes the one upload fail. The failure is to be reported once and not as fatal, while the
  // daily count of 30 still reaches the local store.
  backend.dropNext("users/saveProfileQuitData");
  ScreenFixture f;
  open(f);
  retype(field(f, "edit_quitter_data_per_day"), "30");
  pressBack(f);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !crashes->records.isEmpty(); }, 5000));
  ASSERT_TRUE(waitForPublished());
  ASSERT_EQ(crashes->records.size(), 1);
  EXPECT_FALSE(crashes->records[0].fatal);
  EXPECT_EQ(storedQuitter()->cigarettesPerDay(), 30);
}

TEST_F(EditQuitterDataScreenTest, AConfirmedResetStoresTheCurrentMomentAndSaysSo) {
  storeQuitter(Quitter(kEditorTestQuitDate, 20, 10, 4.5, std::nullopt));
  // The 17 seconds show that a reset keeps the exact moment, where a pick would store 09:30:00.
  clock->setNow(QDateTime(QDate(2025, 3, 10), QTime(9, 30, 17), Qt::UTC));
  ScreenFixture f;
  open(f);
  f.click(f.find<QWidget>("edit_quitter_data_reset")
              ->findChild<QWidget*>("settings_action_box_button"));
  // Only this confirmation sets off the reset; the button before it just opens the dialog.
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  ASSERT_TRUE(waitForPublished());
  EXPECT_EQ(storedQuitter()->quitDate(), QDateTime(QDate(2025, 3, 10), QTime(9, 30, 17), Qt::UTC));
  ASSERT_NE(f.find<QLabel>("snack_bar_text"), nullptr);
  EXPECT_EQ(f.find<QLabel>("snack_bar_text")->text(), f.texts->preferences_reset_quit_date_done());
}

}  // namespace
