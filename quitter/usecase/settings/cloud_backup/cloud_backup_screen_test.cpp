/*
 * Tests the backup screen from loading to restore against a fake back end and a clock moved by
 * hand. Answers arrive through the real event loop and are awaited with qWaitFor, while the
 * screen's delays pass only when a test advances the clock. The local data and the account are set
 * up before the screen opens, because a signed-in screen starts loading as soon as it is built.
 */
#include "quitter/usecase/settings/cloud_backup/cloud_backup_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/widget/text/app_text_form_field.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

using namespace std::chrono_literals;

const QDateTime kBackupQuitDate(QDate(2024, 11, 2), QTime(7, 15), Qt::UTC);
// None of its numbers is 15, so a 15 found by a test can only have come from the backup.
const Quitter kLocalQuitter(QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC), 20, 10, 4.5,
                            std::nullopt);

class CloudBackupScreenTest : public SettingsTest {
 protected:
  // Returns the account by reference, so that a test can change what the back end answers without
  // signing in again.
  FakeAccounts::Account& signInWithBackup(qint64 quitDateMs, const QString& currency = "GBP") {
    FakeAccounts::Account& account = signInAccount();
    account.quitFields = {{"lastPiti", QString::number(quitDateMs)},
                          {"pitisDay", "15"},
                          {"pitisPacket", "20"},
                          {"pricePacket", "8.5"},
                          {"currency", currency}};
    return account;
  }

  // Pushed on top of the navigator's first route, so a count of one route later means that this
  // screen has closed.
  CloudBackupScreen* open(ScreenFixture& f) {
    auto* screen = new CloudBackupScreen();
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  // Waits for the profile's answer, then lets `elapsed` pass on the screen's clock.
  void answerProfileAndWait(std::chrono::milliseconds elapsed) {
    // Any recorded request satisfies this, so it waits for the first load only; a test of the
    // retry has to wait for the second request itself.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !backend.requestsTo("users/loadPrivateProfile").isEmpty(); }, 5000));
    // Gives the answer time to travel through the event loop before the clock moves.
    for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
    clock->advance(elapsed);
    ScreenFixture::settle();
  }

  // Opens the screen, waits for the backup and confirms its restore.
  void openAndRestore(ScreenFixture& f) {
    // An ASSERT in here or in the helper it calls ends only that function, so callers wrap the
    // call in ASSERT_NO_FATAL_FAILURE to stop as well.
    open(f);
    answerProfileAndWait(1s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loading(f); }, 5000));
    f.click(f.find<QWidget>("cloud_backup_restore"));
    f.click(f.find<QWidget>("two_options_dialog_confirm"));
  }

  static bool loading(ScreenFixture& f) {
    QWidget* indicator = f.find<QWidget>("cloud_backup_progress");
    // The indicator still exists when the form is shown, merely hidden in the stack, so its
    // visibility is what counts.
    return indicator && indicator->isVisible();
  }
};

TEST_F(CloudBackupScreenTest, AFastBackEndStillShowsTheProgressForASecond) {
  storeQuitter(kLocalQuitter);
  signInWithBackup(kBackupQuitDate.toMSecsSinceEpoch());
  ScreenFixture f;
  open(f);
  // One millisecond short of the second: at 999 ms the progress must still show, and the step to
  // 1000 ms below releases the form.
  answerProfileAndWait(999ms);
  EXPECT_TRUE(loading(f));
  clock->advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !loading(f); }, 5000));
  EXPECT_EQ(f.find<AppTextFormField>("cloud_backup_per_day")->text(), "15");
  // The backup's own currency, not the local one.
  EXPECT_TRUE(f.find<AppTextFormField>("cloud_backup_price")->text().contains(u'£'));
  EXPECT_TRUE(f.find<QWidget>("cloud_backup_restore")->isVisible());
}

TEST_F(CloudBackupScreenTest, ABackupWithoutAQuitDateYetOffersNoRestore) {
  storeQuitter(kLocalQuitter);
  // A quit date of 0 is the account's way of having none yet, although its other fields are filled
  // in.
  signInWithBackup(0);
  ScreenFixture f;
  open(f);
  answerProfileAndWait(1s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !loading(f); }, 5000));
  EXPECT_FALSE(f.find<QWidget>("cloud_backup_restore")->isVisible());
  EXPECT_TRUE(f.find<AppTextFormField>("cloud_backup_date")->text().isEmpty());
}

TEST_F(CloudBackupScreenTest, OfflineTheDialogComesAfterTwoSecondsAndItsRetryLoadsAgain) {
  storeQuitter(kLocalQuitter);
  signInWithBackup(kBackupQuitDate.toMSecsSinceEpoch());
  // Affects one request only, so the retry gets its answer.
  backend.dropNext("users/loadPrivateProfile");
  ScreenFixture f;
  open(f);
  answerProfileAndWait(1s);
  // The time adds up to 1999 ms: one second for the load and all but a millisecond of the pause
  // before the dialog. The next step completes the two seconds.
  clock->advance(999ms);
  ScreenFixture::settle();
  EXPECT_EQ(f.find<QWidget>("error_dialog"), nullptr);
  clock->advance(1ms);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog_button"); }, 5000));
  f.click(f.find<QWidget>("error_dialog_button"));
  // The dropped request counts too, so the retry makes the count two.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return backend.requestsTo("users/loadPrivateProfile").size() == 2; }, 5000));
  for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
  clock->advance(1s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !loading(f); }, 5000));
  EXPECT_EQ(f.topPage()->objectName(), "cloud_backup_screen");
}

TEST_F(CloudBackupScreenTest, DismissingTheOfflineDialogClosesTheBackupScreen) {
  storeQuitter(kLocalQuitter);
  signInWithBackup(kBackupQuitDate.toMSecsSinceEpoch());
  backend.dropNext("users/loadPrivateProfile");
  ScreenFixture f;
  open(f);
  answerProfileAndWait(2s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog"); }, 5000));
  f.navigator->systemBack();
  // Going back closes the dialog, and the coroutine that awaited it then closes the screen; the
  // loop is settled twice to let both steps finish.
  ScreenFixture::settle();
  ScreenFixture::settle();
  EXPECT_EQ(f.navigator->routeCount(), 1);
}

TEST_F(CloudBackupScreenTest, RestoringWritesTheBackupBeforeSayingSo) {
  storeQuitter(kLocalQuitter);
  signInWithBackup(kBackupQuitDate.toMSecsSinceEpoch());
  ScreenFixture f;
  ASSERT_NO_FATAL_FAILURE(openAndRestore(f));
  ASSERT_TRUE(waitForPublished());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QLabel>("snack_bar_text"); }, 5000));
  // Read back through a new database object over the same preferences, so this checks what was
  // stored and not what the screen holds.
  const std::optional<Quitter> stored = waitForTask(QuitterDatabase(preferences).loadQuitter());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->quitDate(), kBackupQuitDate);
  EXPECT_EQ(stored->cigarettesPerDay(), 15);
  EXPECT_EQ(f.find<QLabel>("snack_bar_text")->text(),
            f.texts->preferences_cloudbackup_restore_done());
  // A restore posts nothing back.
  EXPECT_TRUE(backend.requestsTo("users/saveProfileQuitData").isEmpty());
}

TEST_F(CloudBackupScreenTest, ABackupWithAQuitDateTheAppCannotHoldIsRefusedAndNothingChanges) {
  storeQuitter(kLocalQuitter);
  // The raw stored text is kept, so even a rewrite that meant the same but read differently would
  // be noticed.
  const QString before = *preferences->getString(QuitterDatabase::kPreferenceKey);
  FakeAccounts::Account& account = signInWithBackup(kBackupQuitDate.toMSecsSinceEpoch());
  for (const QDate& day : {QDate(9998, 11, 27), QDate(10000, 1, 2), QDate(274493, 1, 1)}) {
    SCOPED_TRACE(day.year());
    // Each round changes the answer of the same account and opens the screen in a new fixture,
    // starting from untouched local data.
    account.quitFields["lastPiti"] =
        QString::number(QDateTime(day, QTime(7, 15), Qt::UTC).toMSecsSinceEpoch());
    ScreenFixture f;
    ASSERT_NO_FATAL_FAILURE(openAndRestore(f));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("error_dialog"); }, 5000));
    EXPECT_EQ(f.find<QLabel>("snack_bar_text"), nullptr);
    EXPECT_EQ(preferences->getString(QuitterDatabase::kPreferenceKey), before);
    EXPECT_EQ(currentQuitter(), kLocalQuitter);
    // Runs the work still queued before the counters are read; otherwise a rebuild or publication
    // that was merely waiting would go unseen.
    runPending();
    EXPECT_EQ(scheduleRebuilds, 0);
    EXPECT_EQ(publications, 0);
    EXPECT_FALSE(appGroup->getString("flutter.quitter").has_value());
  }
}

TEST_F(CloudBackupScreenTest, ABackupOfTheYear3000Restores) {
  storeQuitter(kLocalQuitter);
  // The counterpart of the refusals above: a date far in the future is still accepted when the app
  // can hold it.
  const QDateTime year3000(QDate(3000, 1, 1), QTime(7, 15), Qt::UTC);
  signInWithBackup(year3000.toMSecsSinceEpoch());
  ScreenFixture f;
  ASSERT_NO_FATAL_FAILURE(openAndRestore(f));
  ASSERT_TRUE(waitForPublished());
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QLabel>("snack_bar_text"); }, 5000));
  EXPECT_EQ(f.find<QWidget>("error_dialog"), nullptr);
  EXPECT_EQ(waitForTask(QuitterDatabase(preferences).loadQuitter())->quitDate(), year3000);
}

TEST_F(CloudBackupScreenTest, SigningOutWhileOpenShowsTheSignInInvitation) {
  storeQuitter(kLocalQuitter);
  signInWithBackup(kBackupQuitDate.toMSecsSinceEpoch());
  ScreenFixture f;
  open(f);
  EXPECT_NE(f.find<QWidget>("cloud_backup_logged_in"), nullptr);
  // Only the stored credentials change here; the open screen has to notice by itself.
  waitForTask(credentials->removeCredentials());
  ScreenFixture::settle();
  EXPECT_NE(f.find<QWidget>("cloud_backup_logged_out"), nullptr);
  // The old body is deleted from the event loop, so this holds only after the settling above.
  EXPECT_EQ(f.find<QWidget>("cloud_backup_logged_in"), nullptr);
}

}  // namespace
