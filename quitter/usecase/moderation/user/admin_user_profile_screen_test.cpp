/*
 * Runs the moderator's user screen against a fake back end and checks what it shows and what it
 * requests. A test seeds messages, reports or a prepared reply, pushes the screen with open, waits
 * with shows for a widget by its object name, and then reads labels and recorded requests. Seeding
 * has to come before open, because the pages fetch their data as soon as they are made. The last
 * test calls the clones parser directly, without a screen.
 */
#include "quitter/usecase/moderation/user/admin_user_profile_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/navigation/route.h"
#include "quitter/usecase/moderation/moderation_tab_bar.h"
#include "quitter/usecase/moderation/moderation_test_support.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"
#include "testing/common/screen_fixture.h"

namespace {

class AdminUserProfileScreenTest : public ModerationTest {
 protected:
  // The accounts of ana and mod are kept because tests act as them; bo and bo2 are used by nick
  // alone. Each test starts out acting as the moderator.
  void SetUp() override {
    ModerationTest::SetUp();
    ana = addMember("ana");
    addMember("bo");
    addMember("bo2");
    mod = addMember("mod", true);
    actAs(mod);
  }

  // Settling after the push does not promise that the replies have arrived, so tests still wait
  // with shows before reading a page.
  AdminUserProfileScreen* open(ScreenFixture& f, AdminUserProfileTab tab, const QString& nick = "bo") {
    auto* screen = new AdminUserProfileScreen(nick, tab, getIt<AdminUserRequests>());
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }
  // The widget is looked up anew on each try, because loading replaces what a page holds.
  // Visibility matters too: all three pages exist at once in the stack, and a match on a hidden
  // tab must not count.
  static bool shows(ScreenFixture& f, const QString& name) {
    return QTest::qWaitFor([&] {
      QWidget* found = f.topPage()->findChild<QWidget*>(name);
      return found && found->isVisible();
    }, 5000);
  }
  // Reads the first label of that name. A missing label gives an empty text, so a comparison with
  // real text fails cleanly instead of crashing.
  static QString textOf(ScreenFixture& f, const QString& name) {
    auto* label = f.topPage()->findChild<QLabel*>(name);
    return label ? label->text() : QString();
  }
  int requests(const QString& path) const { return backend.requestsTo(path).size(); }

  FakeAccounts::Account ana, mod;
};

TEST_F(AdminUserProfileScreenTest, LastMessagesShowAgeRoomTranslationAndCategories) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // The clock is pinned, so message ages do not depend on how long the test takes.
  moderation.now = [now] { return now; };
  const qint64 id = community.addMessage("es", "bo", "<b>hola</b>").id;
  const qint64 same = community.addMessage("en", "bo", "hello").id;
  moderation.translations[id] = "hello";
  // Both messages get the translation "hello": it differs from the first original, "<b>hola</b>",
  // and equals the second, which covers the shown and the hidden case.
  moderation.translations[same] = "hello";
  moderation.moderationCategories[id] = "harassment";
  ScreenFixture f;
  open(f, AdminUserProfileTab::lastMessages);
  ASSERT_TRUE(shows(f, QStringLiteral("last_message_%1").arg(id)));
  // The labels have the same names in each row, so they are looked up inside the row and not on
  // the whole page.
  QWidget* row = f.topPage()->findChild<QWidget*>(QStringLiteral("last_message_%1").arg(id));
  EXPECT_EQ(row->findChild<QLabel*>("last_message_text")->text(), "<b>hola</b>");
  // Plain text format is what makes the tags in a member's message appear as typed instead of
  // being rendered.
  EXPECT_EQ(row->findChild<QLabel*>("last_message_text")->textFormat(), Qt::PlainText);
  EXPECT_EQ(row->findChild<QLabel*>("last_message_translation")->text(), "hello");
  EXPECT_EQ(row->findChild<QLabel*>("last_message_categories")->text(), "harassment");
  QWidget* plain = f.topPage()->findChild<QWidget*>(QStringLiteral("last_message_%1").arg(same));
  EXPECT_EQ(plain->findChild<QWidget*>("last_message_translation"), nullptr)
      << "a translation equal to the original is not shown";
  EXPECT_EQ(plain->findChild<QWidget*>("last_message_categories"), nullptr);
  EXPECT_EQ(backend.requestsTo("admin/messages").first().queryValue("nickToBan"), "bo");
  EXPECT_EQ(backend.requestsTo("admin/messages").first().queryValue("locale"), "pt_BR");
}

TEST_F(AdminUserProfileScreenTest, AFailureOfTheLastMessagesIsShownWithARetry) {
  // Just the next request fails. The retry gets the fake's usual answer, which is an empty list
  // because bo has written nothing.
  backend.answerNextStatus("admin/messages", 500);
  ScreenFixture f;
  open(f, AdminUserProfileTab::lastMessages);
  ASSERT_TRUE(shows(f, "last_messages_error"));
  f.click(f.topPage()->findChild<QWidget*>("last_messages_error_action"));
  EXPECT_TRUE(shows(f, "last_messages_empty"));
  EXPECT_EQ(textOf(f, "last_messages_empty"), "No messages");
}

TEST_F(AdminUserProfileScreenTest, TheOwnAccountIsFirstTintedAndStillAndAnotherOpensItsScreen) {
  // The back end lists the clone before the member.
  backend.answerNext("users/suspicius",
                     FakeBackend::Reply{200,
                                        R"([{"nick": "bo2", "banned": true, "activated": false},
                                            {"nick": "bo", "email": "bo@example.com",
                                             "activated": true, "messagesCount": 3}])",
                                        {}});
  ScreenFixture f;
  open(f, AdminUserProfileTab::clones);
  ASSERT_TRUE(shows(f, "suspicious_users_list"));
  const QList<QLabel*> nicks = f.topPage()->findChildren<QLabel*>("clone_nick");
  ASSERT_EQ(nicks.size(), 2);
  // The reply lists bo2 first, so bo in front shows that the screen reorders the accounts.
  EXPECT_EQ(nicks[0]->text(), "bo");
  EXPECT_EQ(textOf(f, "clone_email"), "bo@example.com");
  EXPECT_EQ(textOf(f, "clone_messages"), "3 messages");
  EXPECT_EQ(nicks[1]->text(), "bo2");
  // Index 1 is the row of bo2, the account with "activated" set to false.
  EXPECT_EQ(f.topPage()->findChildren<QLabel*>("clone_validated")[1]->text(), "Not validated");
  QWidget* own = f.topPage()->findChild<QWidget*>("clone_bo");
  f.click(own);
  EXPECT_EQ(f.topPage()->objectName(), "admin_user_profile_screen");
  // The top page's name would be the same after a push, so the number of screens is what proves
  // that none was opened.
  EXPECT_EQ(f.navigator->findChildren<AdminUserProfileScreen*>().size(), 1) << "its own row is still";
  f.click(f.topPage()->findChild<QWidget*>("clone_bo2"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return f.navigator->findChildren<AdminUserProfileScreen*>().size() == 2; }, 5000));
  // The first screen has already asked for bo, so it is the last request that belongs to the new
  // screen.
  EXPECT_EQ(backend.requestsTo("admin/messages").last().queryValue("nickToBan"), "bo2");
}

TEST_F(AdminUserProfileScreenTest, ClonesTellAnUnknownNickFromAMissingList) {
  {
    // The inner block destroys this fixture before the second one is made.
    ScreenFixture f;
    open(f, AdminUserProfileTab::clones, "nobody");
    ASSERT_TRUE(shows(f, "suspicious_users_unknown"));
    EXPECT_EQ(textOf(f, "suspicious_users_unknown"), "Unknown user");
  }
  // This HTML is no JSON array, but it holds "HTTP Status 404", so readSuspiciousUsers returns an
  // empty list instead of throwing UnknownUserException.
  backend.answerNext("users/suspicius",
                     FakeBackend::Reply{200, "<html>HTTP Status 404 – Not Found</html>", {}});
  ScreenFixture f;
  open(f, AdminUserProfileTab::clones);
  ASSERT_TRUE(shows(f, "suspicious_users_empty"));
  EXPECT_EQ(textOf(f, "suspicious_users_empty"), "No suspicious users");
}

// Three reports with a page size of 2: the first page shows two tiles and a button, the second is
// asked for with offset 2 and adds the third tile, after which the button is gone.
TEST_F(AdminUserProfileScreenTest, TheHistoryPagesThroughNextOffset) {
  moderation.historyPageSize = 2;
  for (int i = 0; i < 3; ++i) {
    const qint64 id = community.addMessage("en", "bo", QStringLiteral("m%1").arg(i)).id;
    // The reports have to come from ana, since the history is expected to name her as the
    // reporter; the test goes back to the moderator before opening the screen.
    actAs(ana);
    waitForTask(getIt<ReportMessageUseCase>()->launch("bo", id, ReportReason::harassment,
                                                      std::nullopt));
  }
  actAs(mod);
  ScreenFixture f;
  open(f, AdminUserProfileTab::moderationHistory);
  ASSERT_TRUE(shows(f, "moderation_history_see_more"));
  EXPECT_EQ(f.topPage()->findChildren<QWidget*>("moderation_history_tile").size(), 2);
  f.click(f.topPage()->findChild<QWidget*>("moderation_history_see_more"));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return f.topPage()->findChildren<QWidget*>("moderation_history_tile").size() == 3;
  }, 5000));
  EXPECT_EQ(backend.requestsTo("admin/moderationHistory").last().queryValue("offset"), "2");
  EXPECT_EQ(f.topPage()->findChild<QWidget*>("moderation_history_see_more"), nullptr);
  // textOf reads the first tile only. All three reports share reporter and reason, so the order of
  // the tiles does not affect these checks.
  EXPECT_EQ(textOf(f, "history_title"), "Report");
  EXPECT_EQ(textOf(f, "history_reporter"), "Reported by ana");
  EXPECT_EQ(textOf(f, "history_reason"), "Harassment");
}

// As with the last messages, one failed reply is followed by a normal one, here a history without
// events.
TEST_F(AdminUserProfileScreenTest, AFirstHistoryPageThatFailsOffersToTryAgain) {
  backend.answerNextStatus("admin/moderationHistory", 500);
  ScreenFixture f;
  open(f, AdminUserProfileTab::moderationHistory);
  ASSERT_TRUE(shows(f, "moderation_history_error"));
  EXPECT_EQ(textOf(f, "moderation_history_error"), "Whoops!");
  f.click(f.topPage()->findChild<QWidget*>("moderation_history_error_action"));
  EXPECT_TRUE(shows(f, "moderation_history_empty"));
}

TEST_F(AdminUserProfileScreenTest, AnUnbanByAModeratorShowsItsPanelAndABanReloadsAllTabs) {
  ScreenFixture f;
  open(f, AdminUserProfileTab::moderationHistory);
  ASSERT_TRUE(shows(f, "moderation_history_empty"));
  // The sum over the three paths is 3 although one tab is visible, because rebuild makes all the
  // pages together.
  const int before = requests("admin/messages") + requests("users/suspicius") +
                     requests("admin/moderationHistory");
  EXPECT_EQ(before, 3) << "each tab loads when made";
  f.click(f.topPage()->findChild<QWidget*>("admin_user_profile_ban_options"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("unban_user"); }, 5000));
  f.click(f.find<QWidget>("unban_user"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("two_options_dialog_confirm"); }, 5000));
  f.click(f.find<QWidget>("two_options_dialog_confirm"));
  // Three more requests on top of the first three show that each page was made again after the
  // unban, not just the visible one.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return requests("admin/messages") + requests("users/suspicius") +
               requests("admin/moderationHistory") == 6;
  }, 5000));
  // The history was empty before, so a visible tile proves both the reload and that the history
  // tab stayed selected.
  ASSERT_TRUE(shows(f, "moderation_history_tile"));
  EXPECT_EQ(textOf(f, "history_title"), "Account restored");
  EXPECT_EQ(textOf(f, "history_panel_title"), "Admin action by mod");
  EXPECT_NE(f.topPage()->findChild<QWidget*>("history_gavel"), nullptr);
  EXPECT_EQ(f.topPage()->findChild<QWidget*>("history_reason"), nullptr);
}

TEST_F(AdminUserProfileScreenTest, ATabOpensAsAskedAndTheTabsAreNamedAsTheModeratorsKnowThem) {
  EXPECT_EQ(AdminUserProfileScreen::tabNamed("moderationHistory"), AdminUserProfileTab::moderationHistory);
  EXPECT_EQ(AdminUserProfileScreen::tabNamed("clones"), AdminUserProfileTab::clones);
  EXPECT_EQ(AdminUserProfileScreen::tabNamed("other"), AdminUserProfileTab::lastMessages);
  ScreenFixture f;
  open(f, AdminUserProfileTab::clones);
  // Clones is the second value of AdminUserProfileTab, hence index 1.
  EXPECT_EQ(f.topPage()->findChild<ModerationTabBar*>("admin_user_profile_tabs")->currentIndex(), 1);
}

// The first text is no JSON but holds the 404 words, so it gives an empty list. In the second, {}
// is still an object and counts as an account with no fields, which makes two. "no such user" is
// neither a list nor a 404, and [1, 2] is a list whose entries are no objects, so both throw.
TEST(AdminUserRequestsReading, AClonesReplyThatIsNoListTellsWhy) {
  EXPECT_TRUE(AdminUserRequests::readSuspiciousUsers("HTTP Status 404 - /users/suspicius").isEmpty());
  EXPECT_EQ(AdminUserRequests::readSuspiciousUsers(R"([{"nick": "bo"}, {}])").size(), 2);
  EXPECT_THROW(AdminUserRequests::readSuspiciousUsers("no such user"), UnknownUserException);
  EXPECT_THROW(AdminUserRequests::readSuspiciousUsers("[1, 2]"), UnknownUserException);
}

}  // namespace
