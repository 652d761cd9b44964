/*
 * Drives the community screen through the navigator, clicks and the shared databases, and checks
 * tabs, back handling, badges, room selection and the moderators' button. CommunityScreenTest
 * opens the screen and offers short helpers. A parameterized subclass reuses it to check the look
 * of a busy chat in two languages and themes. Animations are moved by hand to a chosen time, so no
 * test waits for a fade to end.
 */
#include "quitter/usecase/community/ui/community_screen.h"

#include <QLabel>
#include <QPropertyAnimation>

#include "common/theme/app_theme_data.h"
#include "common/widget/layout/opacity_fader.h"
#include "quitter/push/preference_push_community_state.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/ui/chat_message_input_widget.h"
#include "quitter/usecase/community/ui/chat_tab.h"
#include "quitter/usecase/community/ui/community_language_flag_icon.h"
#include "quitter/usecase/community/ui/community_tab_bar.h"
#include "quitter/usecase/community/ui/community_ui_test_support.h"
#include "quitter/usecase/community/ui/flag.h"
#include "quitter/usecase/community/ui/tab_indicator.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "fancy_list/chat_controller.h"
#include "testing/common/gallery_shot.h"

namespace {

// Preferences, unseen mentions, accounts and the navigator come from the base fixture. A test
// prepares them before openScreen() when the screen has to find them at construction.
class CommunityScreenTest : public CommunityUiTest {
 protected:
  CommunityScreen* openScreen(std::optional<QString> room = std::nullopt,
                              std::optional<CommunityScreenType> tab = std::nullopt) {
    screen = new CommunityScreen(std::move(room), tab);
    open(screen);
    return screen;
  }
  // Compares the pointer without following it, so it can also be asked after the screen has
  // closed.
  bool onScreen() const { return fixture->topPage() == screen; }
  // Sends the system's back gesture and lets the pending work finish before the test looks at the
  // result.
  void back() {
    fixture->navigator->systemBack();
    settle();
  }
  TabIndicator* mentionsBadge() const {
    return screen->tabBar()->badge(static_cast<int>(CommunityScreenType::mentions));
  }

  CommunityScreen* screen = nullptr;
};

// Starts on the last tab, index 2, so three gestures in a row cover both steps back and the close.
TEST_F(CommunityScreenTest, TheBackGestureWalksBuddiesMentionsChatThenCloses) {
  openScreen(std::nullopt, CommunityScreenType::buddies);
  EXPECT_EQ(screen->currentTab(), 2);
  EXPECT_TRUE(visible("buddies_tab_placeholder")) << "no buddies feature registered";
  back();
  EXPECT_EQ(screen->currentTab(), 1);
  back();
  EXPECT_EQ(screen->currentTab(), 0);
  ASSERT_TRUE(onScreen());
  back();
  EXPECT_NE(fixture->topPage(), screen);
}

// The first gesture is used up by the keyboard, and the second one closes the screen because the
// chat is the first tab.
TEST_F(CommunityScreenTest, WithTheEmojiKeyboardOpenTheBackGestureOnlyClosesIt) {
  openScreen();
  fixture->click(screen->chatTab()->findChild<QWidget*>("emoji_keyboard_toggle"));
  ASSERT_TRUE(screen->chatTab()->isEmojiKeyboardVisible());
  back();
  EXPECT_FALSE(screen->chatTab()->isEmojiKeyboardVisible());
  EXPECT_TRUE(onScreen());
  back();
  EXPECT_FALSE(onScreen());
}

TEST_F(CommunityScreenTest, TheMentionsBadgeCapsAt99PlusAndHidesAtZero) {
  // Written before the screen opens, since its constructor starts the load that fills the badge.
  // 100 is the first count past the cap.
  waitForTask(preferences->setInt(UnseenMentionsDatabase::kKey, 100));
  openScreen();
  ASSERT_TRUE(runUntil([&] { return mentionsBadge()->isVisible(); }));
  EXPECT_EQ(mentionsBadge()->text(), "99+");
  waitForTask(preferences->setInt(UnseenMentionsDatabase::kKey, 7));
  // Writing the preference does not move the badge by itself; load() reads the new number and
  // reports the change.
  waitForTask(unseen->load());
  EXPECT_EQ(mentionsBadge()->text(), "7");
  waitForTask(unseen->markAllMentionsRead());
  EXPECT_FALSE(mentionsBadge()->isVisible()) << "at once";
}

// The badge counts as visible from the start of the fade, while its opacity is still under 1.
TEST_F(CommunityScreenTest, ABadgeFadesInOverHalfASecond) {
  openScreen();
  auto* fader = mentionsBadge()->findChild<OpacityFader*>();
  ASSERT_NE(fader, nullptr);
  waitForTask(unseen->addNewUnreadMention());
  ASSERT_TRUE(mentionsBadge()->isVisible());
  EXPECT_EQ(fader->animation()->duration(), 500);
  EXPECT_LT(fader->opacity(), 1.0);
  // Jumps to the end of the animation instead of waiting for it.
  fader->animation()->setCurrentTime(500);
  EXPECT_DOUBLE_EQ(fader->opacity(), 1.0);
}

// The fader is looked up under the flag and not under the button, because the flag is what fades.
TEST_F(CommunityScreenTest, TheRoomFlagFadesInOverAFifthOfASecond) {
  openScreen();
  auto* flag = screen->findChild<CommunityLanguageFlagIcon*>();
  ASSERT_NE(flag, nullptr);
  auto* fader = flag->flag()->findChild<OpacityFader*>();
  ASSERT_NE(fader, nullptr);
  EXPECT_EQ(fader->animation()->duration(), 200);
  // Half of the 200 ms should give half the opacity, which an eased curve would not in general
  // give at other points but a linear one does.
  fader->animation()->setCurrentTime(100);
  EXPECT_NEAR(fader->opacity(), 0.5, 0.01) << "linear";
  fader->animation()->setCurrentTime(200);
  EXPECT_DOUBLE_EQ(fader->opacity(), 1.0);
}

// Covers both halves of marking as read, the count and the stored notifications, when the screen
// opens straight on the mentions tab.
TEST_F(CommunityScreenTest, OpeningOnMentionsClearsTheBadgeAndTheStoredMentionNotifications) {
  waitForTask(unseen->addNewUnreadMention());
  waitForTask(getIt<MentionNotificationDatabase>()->addMentionNotification(
      MentionPayload{1, 9, "moss", std::nullopt, "hi @ana", "en", QDateTime()}));
  openScreen(std::nullopt, CommunityScreenType::mentions);
  // The marking runs detached, so the test polls until both stores are empty.
  ASSERT_TRUE(runUntil([&] {
    return unseen->count() == 0 && waitForTask(getIt<MentionNotificationDatabase>()->load()).isEmpty();
  }));
  // A second database over the same preferences sees only what was stored, not what the first one
  // holds in memory.
  UnseenMentionsDatabase restarted(preferences);
  waitForTask(restarted.load());
  EXPECT_EQ(restarted.count(), 0) << "the file holds the marking";
  EXPECT_FALSE(mentionsBadge()->isVisible());
  EXPECT_EQ(visibleTab->tab, CommunityScreenType::mentions);
}

// The screen is opened before the sign-in, so the button can appear only through the credentials'
// change signal. The account boss is a chat admin without the higher rank, so the click leads to
// the reported messages.
TEST_F(CommunityScreenTest, SigningInAsAChatAdministratorShowsTheModeratorsButton) {
  openScreen();
  EXPECT_FALSE(screen->moderatorsButton()->isVisible());
  signIn(addAccount("boss"));
  settle();
  EXPECT_TRUE(screen->moderatorsButton()->isVisible());
  fixture->click(screen->moderatorsButton());
  ASSERT_FALSE(opened.isEmpty());
  EXPECT_EQ(opened.last().first, QString(ScreenNames::kReportedMessages));
}

// The push state and the screen share visibleTab, so the answer follows the screen: no before it
// opens, yes on the chat tab for the selected room, and no again on another tab or after closing.
TEST_F(CommunityScreenTest, AMentionPushForTheOpenRoomIsNotCountedUntilTheScreenCloses) {
  const PreferencePushCommunityState state(preferences, unseen, nullptr, visibleTab);
  const QString room = getIt<SelectedLanguageDatabase>()->selectedLanguage().code;
  EXPECT_FALSE(state.chatTabShowsRoom(room));
  openScreen();
  EXPECT_TRUE(state.chatTabShowsRoom(room));
  // Picks a code that differs from the selected room, whichever that is.
  EXPECT_FALSE(state.chatTabShowsRoom(room == "es" ? "en" : "es"));
  screen->setCurrentTab(1);
  EXPECT_FALSE(state.chatTabShowsRoom(room)) << "the mentions tab shows no room";
  screen->setCurrentTab(0);
  back();
  settle();
  EXPECT_FALSE(state.chatTabShowsRoom(room));
  EXPECT_FALSE(visibleTab->tab.has_value());
}

// Resets are counted from before the first opening. Opening in the current room adds one and
// opening with an unknown code adds another, which makes 2.
TEST_F(CommunityScreenTest, AGivenRoomIsSelectedAndTheChatRestartsEvenWhenItWasSelected) {
  int resets = 0;
  QObject::connect(getIt<CommunityStreams>().get(), &CommunityStreams::resetMessages,
                   [&] { ++resets; });
  const QString current = getIt<SelectedLanguageDatabase>()->selectedLanguage().code;
  openScreen(current);
  settle();
  EXPECT_EQ(resets, 1);
  // Closes the first screen, so the second opening starts afresh.
  AppNavigator(screen).pop();
  settle();
  openScreen(QString("zz"));
  settle();
  EXPECT_EQ(getIt<SelectedLanguageDatabase>()->selectedLanguage().code, "en")
      << "a code naming no room";
  EXPECT_EQ(resets, 2);
}

// Checks both tabs before and after the switch, so a tab that keeps the accent after losing the
// selection is noticed too.
TEST_F(CommunityScreenTest, TheSelectedTabIsInTheAccentAndTheOthersAreNot) {
  openScreen();
  const TabBarThemeData& theme = AppThemeData::of(screen).tabBarTheme;
  const auto labelColor = [&](int tab) { return screen->tabBar()->labelColor(tab); };
  EXPECT_EQ(labelColor(0), theme.labelColor);
  EXPECT_EQ(labelColor(1), theme.unselectedLabelColor);
  screen->setCurrentTab(1);
  EXPECT_EQ(labelColor(0), theme.unselectedLabelColor);
  EXPECT_EQ(labelColor(1), theme.labelColor);
}

}  // namespace

namespace {

// The chat as a member sees it while writing: rows, nick suggestions over the field and the
// emoji keyboard under it, all inside the phone's window, in English light and Arabic dark.
class CommunityScreenLookTest : public CommunityScreenTest,
                                public ::testing::WithParamInterface<std::pair<const char*, bool>> {
 protected:
  // The pair's first value is the interface language and the second the dark theme. The room is
  // separate: the chat shows the English room in both runs.
  QString uiLanguage() const override { return GetParam().first; }
  bool dark() const override { return GetParam().second; }
};

TEST_P(CommunityScreenLookTest, WritingWithSuggestionsAndTheEmojiKeyboardFitsTheWindow) {
  // Suggestions come from stored nicks, so two that begin with "li" are put in before the screen
  // opens.
  waitForTask(getIt<NickSuggestionDatabase>()->addNicksForMessages(
      {ApiChatMessage{1, "lime_tree", "a", {}, "en", {}, {}},
       ApiChatMessage{2, "linden", "b", {}, "en", {}, {}}}));
  community.addMessage("en", "lime_tree", "Day 12 and I can smell the rain again");
  community.addMessage("ar", "nour", "مرحبا");
  community.addMessage("en", "moss", "<b>hi</b> www.example.com");
  openScreen();
  // Three messages were added but 2 are expected, because the one from nour belongs to the Arabic
  // room.
  ASSERT_TRUE(runUntil([&] { return screen->chatTab()->chatController().itemCount() == 2; }));
  fixture->click(screen->chatTab()->findChild<QWidget*>("emoji_keyboard_toggle"));
  // The cursor stands at 6, the end of "hi @li", so the text right before it is a mention being
  // typed, and both stored nicks match it.
  screen->chatTab()->input()->setState({"hi @li", 6});
  settle();
  EXPECT_TRUE(visible("emoji_picker"));
  EXPECT_TRUE(visible("nick_suggestions"));
  checkGalleryShot(*fixture,
                   {"emoji_picker", "nick_suggestions", "chat_message_input", "community_tab_bar",
                    "peer_message"},
                   "CommunityScreen_writing", uiLanguage(), dark());
}

// Gives two runs: English in the light theme and Arabic, written from right to left, in the dark
// one.
INSTANTIATE_TEST_SUITE_P(Looks, CommunityScreenLookTest,
                         ::testing::Values(std::make_pair("en", false), std::make_pair("ar", true)));

}  // namespace
