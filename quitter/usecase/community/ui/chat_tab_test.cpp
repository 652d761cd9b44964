/*
 * Drives the chat tab through typed text, clicked buttons, rows and dialogs, and checks the
 * outcome on screen, in the community's messages, in the stores and in the backend's requests. A
 * test first prepares the account, messages or registered services it needs, then opens the tab,
 * then acts. Some tests hand rows straight to onNewMessagesFetched or publish on CommunityStreams,
 * so that they decide exactly what arrives. States that are reached later are awaited with
 * runUntil.
 */
#include "quitter/usecase/community/ui/chat_tab.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QTest>

#include "common/generated/app_localizations.h"
#include "common/widget/button/app_button.h"
#include "common/widget/layout/opacity_fader.h"
#include "fancy_list/chat_controller.h"
#include "fancy_list/fancy_list.h"
#include "platform/service_registry.h"
#include "quitter/usecase/appstore_rating/api/app_rating_database.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/draft_message_database.h"
#include "quitter/usecase/community/api/language_database.h"
#include "quitter/usecase/community/chat_manager.h"
#include "quitter/usecase/community/messages_being_sent.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/preference_draft_message_database.h"
#include "quitter/usecase/community/ui/chat_message_input_widget.h"
#include "quitter/usecase/community/ui/chat_tab_controller.h"
#include "quitter/usecase/community/ui/community_ui_test_support.h"
#include "quitter/usecase/community/ui/emoji_picker_widget.h"
#include "quitter/usecase/community/ui/nick_suggestions_view.h"

namespace {

// One visible character made of several code points, so a backspace that dropped a single code
// unit would leave a broken remainder in the field.
const QString kFamilyEmoji =
    QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");

class ChatTabTest : public CommunityUiTest {
 protected:
  // Must run before rowNames, type, pressSend and fieldText, which go through the pointer set
  // here. A second call builds a new tab and moves the pointer to it; the draft test reopens the
  // chat that way.
  ChatTab* openTab() {
    tab = new ChatTab(controller);
    open(tab);
    return tab;
  }
  // The rows of the chat list from top to bottom, by their widgets' names.
  QStringList rowNames() const {
    QStringList names;
    for (QWidget* row : tab->findChild<FancyList*>()->rowWidgets()) names << row->objectName();
    return names;
  }
  // Replaces the whole field instead of adding to it: with "@moss " in the field, type("hello")
  // leaves just "hello". The second value is the text's length in UTF-16 units, that is, the
  // position after its last character.
  void type(const QString& text) {
    tab->input()->setState({text, static_cast<int>(text.size())});
  }
  void pressSend() { fixture->click(tab->findChild<QWidget*>("send_message_button")); }
  QString fieldText() const { return tab->input()->field()->toPlainText(); }
  // Builds a row without the server. The caller picks the id, which is what the merge tests turn
  // on; the locale is fixed to "en".
  ChatRow message(qint64 id, const QString& nick, const QString& text) const {
    ChatMessage row;
    row.id = id;
    row.nick = nick;
    row.originalText = text;
    row.locale = "en";
    row.date = clock->now();
    return row;
  }

  // The tab takes this by reference and fills in its callbacks. Until openTab has run both are
  // empty, and calling an empty std::function throws.
  ChatTabController controller;
  ChatTab* tab = nullptr;
};

TEST_F(ChatTabTest, TheOwnRowShowsAtOnceAndIsReplacedInPlaceByTheEchoWithItsTick) {
  community.addMessage("en", "moss", "morning all");
  signIn(addAccount("ana"));
  openTab();
  // The peer's row has to be there before sending, or the expected order of the two rows would
  // depend on when the first load ends.
  ASSERT_TRUE(runUntil([&] { return rowNames() == QStringList{"peer_message"}; }));
  type("  hello there  ");
  pressSend();
  // Checked right after the click with no waiting in between, because the row must not depend on
  // the server's answer.
  ASSERT_EQ(rowNames(), (QStringList{"peer_message", "my_message"}));
  QWidget* own = tab->findChild<FancyList*>()->rowWidgets().last();
  EXPECT_FALSE(own->findChild<QWidget*>("message-received-tick")->isVisible());
  EXPECT_TRUE(fieldText().isEmpty());

  // The last row is looked up anew on each try: the echo replaces the row, so the pointer taken
  // before it may no longer be the widget on screen.
  ASSERT_TRUE(runUntil([&] {
    QWidget* last = tab->findChild<FancyList*>()->rowWidgets().last();
    return last->findChild<QWidget*>("message-received-tick")->isVisible();
  }));
  EXPECT_EQ(rowNames(), (QStringList{"peer_message", "my_message"})) << "replaced, not added";
  auto* tickFader = tab->findChild<FancyList*>()->rowWidgets().last()->findChild<OpacityFader*>();
  ASSERT_NE(tickFader, nullptr) << "the tick fades in";
  EXPECT_EQ(tickFader->animation()->duration(), 100);
  EXPECT_EQ(tickFader->animation()->startValue().toDouble(), 0.0);
  EXPECT_EQ(tickFader->animation()->endValue().toDouble(), 1.0);
  // The seeded message plus the one sent; a repeated post would make three.
  ASSERT_EQ(community.messages().size(), 2);
  EXPECT_EQ(community.messages().last().text, "hello there") << "sent trimmed";
  EXPECT_TRUE(getIt<MessagesBeingSent>()->entries().isEmpty());
}

TEST_F(ChatTabTest, MentioningSomeoneElseOffersMentionNotificationsAndMentioningOneselfDoesNot) {
  signIn(addAccount("ana"));
  openTab();
  settle();
  type("@ana note to self");
  pressSend();
  settle();
  EXPECT_FALSE(visible("mention_notification_prompt"));
  EXPECT_FALSE(preferences->getInt("mention_notification_prompt_dismiss_count"));
  type("@moss how are you?");
  pressSend();
  ASSERT_TRUE(runUntil([&] { return visible("mention_notification_prompt") != nullptr; }));
  // The count is already 1 while the prompt is still open, so it is raised by showing the prompt
  // and not by the answer clicked next.
  EXPECT_EQ(preferences->getInt("mention_notification_prompt_dismiss_count"), 1);
  fixture->click(visible("mention_prompt_no"));
  EXPECT_FALSE(visible("mention_notification_prompt"));
  type("@moss again");
  pressSend();
  settle();
  EXPECT_FALSE(visible("mention_notification_prompt")) << "not before three days";
}

// Nobody is signed in here, so zero login prompts also shows that the blank text is turned down
// before the question of an account comes up.
TEST_F(ChatTabTest, SpacesAloneSendNothingAndAskNothing) {
  openTab();
  settle();
  type("   \n  ");
  pressSend();
  settle();
  EXPECT_EQ(loginPrompts, 0);
  EXPECT_TRUE(backend.requestsTo("messages/sendV2").isEmpty());
  EXPECT_TRUE(rowNames().isEmpty());
}

// The difference from a blank text is the one login prompt. The field keeps "hi", whereas a send
// that goes through empties it at once.
TEST_F(ChatTabTest, SendingSignedOutAsksToSignInAndSendsNothing) {
  openTab();
  settle();
  type("hi");
  pressSend();
  settle();
  EXPECT_EQ(loginPrompts, 1);
  EXPECT_TRUE(backend.requestsTo("messages/sendV2").isEmpty());
  EXPECT_TRUE(rowNames().isEmpty());
  EXPECT_EQ(fieldText(), "hi") << "the user sends again once ready";
}

TEST_F(ChatTabTest, APostWithoutConnectionRemovesTheRowAndRetryPostsAgain) {
  signIn(addAccount("ana"));
  openTab();
  settle();
  // Set up before the click, as it affects the next post. The post made by the retry is let
  // through.
  backend.dropNext("messages/sendV2");
  type("are you there?");
  pressSend();
  ASSERT_TRUE(runUntil([&] { return visible("two_options_dialog") != nullptr; }));
  // By the time the dialog is up, both the row and its entry among the messages being sent must be
  // gone; otherwise the retry would leave two rows for one text.
  EXPECT_TRUE(rowNames().isEmpty());
  EXPECT_TRUE(getIt<MessagesBeingSent>()->entries().isEmpty());
  auto* dialog = visible("two_options_dialog");
  bool saysNotPosted = false;
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    saysNotPosted |= label->text() == fixture->texts->help_error_posting_message();
  }
  EXPECT_TRUE(saysNotPosted);
  fixture->click(dialog->findChild<QWidget*>("two_options_dialog_confirm"));
  // Exactly one message means the dropped post never reached the community and the retry posted
  // once.
  ASSERT_TRUE(runUntil([&] { return community.messages().size() == 1; }));
  EXPECT_EQ(community.messages().first().text, "are you there?");
  EXPECT_EQ(rowNames(), QStringList{"my_message"});
}

// Stands in for the rating prompt's store, which holds the eligibility in memory.
class RecordingAppRatingDatabase : public AppRatingDatabase {
 public:
  bool isUserEligibleToRateTheApp() const override { return eligible; }
  // Awaits nothing, so the flag has changed by the time the call returns; co_return is what makes
  // the function a coroutine.
  QCoro::Task<> setUserNotEligibleToRateTheApp() override {
    eligible = false;
    co_return;
  }
  bool eligible = true;
};

TEST_F(ChatTabTest, ABannedPostPutsTheTextBackAndShowsTheBannedDialog) {
  const auto rating = std::make_shared<RecordingAppRatingDatabase>();
  // Registered before the tab opens, so that lookups made from then on find this instance, whose
  // flag the test can read afterwards.
  ServiceRegistry::instance().registerSingleton<AppRatingDatabase>(rating);
  signIn(addAccount("ana"));
  community.bannedNicks << "ana";
  openTab();
  settle();
  type("hello");
  pressSend();
  ASSERT_TRUE(runUntil([&] { return visible("error_dialog") != nullptr; }));
  EXPECT_FALSE(rating->isUserEligibleToRateTheApp());
  EXPECT_EQ(fieldText(), "hello");
  EXPECT_TRUE(rowNames().isEmpty());
  bool saysBanned = false;
  // findChildren also returns hidden labels, so a match counts only when the label is visible.
  for (QLabel* label : fixture->window.findChildren<QLabel*>()) {
    saysBanned |= label->isVisible() && label->text() == fixture->texts->error_account_banned();
  }
  EXPECT_TRUE(saysBanned);
}

TEST_F(ChatTabTest, FortyNewRowsReplaceTheListAndOlderPagesContinueBelowThem) {
  openTab();
  settle();
  const Language room = getIt<SelectedLanguageDatabase>()->selectedLanguage();
  // Three steps around the limit of forty: ids 2 and 1 give 2 rows, ids 41 to 3 add 39 and give
  // 41, and ids 81 to 42 are forty new rows that take the place of all 41.
  tab->onNewMessagesFetched({message(2, "moss", "a"), message(1, "moss", "b")}, room);
  ASSERT_EQ(tab->chatController().itemCount(), 2);
  QList<ChatRow> page;
  for (qint64 id = 41; id >= 3; --id) page << message(id, "lime", QString::number(id));
  tab->onNewMessagesFetched(page, room);
  EXPECT_EQ(tab->chatController().itemCount(), 41) << "39 new rows keep the older ones";
  page.clear();
  for (qint64 id = 81; id >= 42; --id) page << message(id, "lime", QString::number(id));
  tab->onNewMessagesFetched(page, room);
  EXPECT_EQ(tab->chatController().itemCount(), 40);
  // The oldest id moves from 1 up to 42 with the replacement, so older pages are asked for from
  // the new rows down and not from the dropped ones.
  EXPECT_EQ(tab->chatManager().oldestMessageId(), 42);
  EXPECT_EQ(tab->lastShownMessageId(), 81);
}

TEST_F(ChatTabTest, APollEndsItsMergeAtARowAlreadyShownAndIgnoresAnotherRoom) {
  openTab();
  settle();
  const Language room = getIt<SelectedLanguageDatabase>()->selectedLanguage();
  tab->onNewMessagesFetched({message(5, "moss", "a")}, room);
  tab->onNewMessagesFetched({message(7, "moss", "c"), message(4, "moss", "old")}, room);
  EXPECT_EQ(tab->chatController().itemCount(), 1) << "the walk stops at the row shown already";
  // Id 9 is higher than the ids handed over before, so it is the room alone that keeps this row
  // out.
  tab->onNewMessagesFetched({message(9, "moss", "x")}, LanguageDatabase::findLanguage("es"));
  EXPECT_EQ(tab->chatController().itemCount(), 1);
}

TEST_F(ChatTabTest, MutingAMemberRemovesTheirRowsAtOnce) {
  community.addMessage("en", "moss", "one");
  community.addMessage("en", "lime", "two");
  community.addMessage("en", "moss", "three");
  openTab();
  // The rows must have loaded before the mute is published, or there would be nothing to remove.
  // Two of the three are from "moss", which leaves one.
  ASSERT_TRUE(runUntil([&] { return tab->chatController().itemCount() == 3; }));
  getIt<CommunityStreams>()->publishNewUserMuted("moss");
  settle();
  EXPECT_EQ(tab->chatController().itemCount(), 1);
}

TEST_F(ChatTabTest, AReplyPutsTheMentionInTheFieldOnce) {
  openTab();
  const std::shared_ptr<CommunityStreams> streams = getIt<CommunityStreams>();
  streams->publishReply("moss");
  settle();
  EXPECT_EQ(fieldText(), "@moss ");
  // A reply to text without the mention appends it after a separating space; the next reply finds
  // the mention there and changes nothing. A published message field, in contrast, replaces the
  // whole text.
  type("hello");
  streams->publishReply("moss");
  settle();
  EXPECT_EQ(fieldText(), "hello @moss ");
  streams->publishReply("moss");
  settle();
  EXPECT_EQ(fieldText(), "hello @moss ");
  streams->publishChatMessageField("Hello! 👋");
  settle();
  EXPECT_EQ(fieldText(), "Hello! 👋");
}

TEST_F(ChatTabTest, TypingAMentionSuggestsKnownNicksSortedAndASpaceHidesThem) {
  // The nicks are stored before the tab opens, with "linden" ahead of "Lime", so the expected
  // order can only come from sorting.
  waitForTask(getIt<NickSuggestionDatabase>()->addNicksForMessages(
      {ApiChatMessage{1, "linden", "a", {}, "en", {}, {}}, ApiChatMessage{2, "Lime", "b", {}, "en", {}, {}},
       ApiChatMessage{3, "moss", "c", {}, "en", {}, {}}}));
  openTab();
  auto* suggestions = tab->findChild<NickSuggestionsView*>();
  // "li" matches "Lime" and "linden" whatever the case and leaves out "moss". Picking one swaps
  // the typed "@li" for "@Lime " and keeps "hi " in front; the trailing space ends the mention,
  // which hides the list.
  type("hi @li");
  EXPECT_EQ(suggestions->suggestions(), (QStringList{"@Lime", "@linden"}));
  EXPECT_TRUE(suggestions->isVisible());
  fixture->click(suggestions->findChildren<QWidget*>("nick_suggestion").first());
  EXPECT_EQ(fieldText(), "hi @Lime ");
  EXPECT_TRUE(suggestions->suggestions().isEmpty());
  EXPECT_FALSE(suggestions->isVisible());
}

TEST_F(ChatTabTest, TheFieldTakesNoMoreThan600Characters) {
  openTab();
  tab->input()->field()->setFocus();
  // Starts one short of the limit: "b" makes 600 characters and "c" is refused, while the text
  // already there stays whole.
  type(QString(599, 'a'));
  QTest::keyClicks(tab->input()->field(), "bc");
  EXPECT_EQ(fieldText(), QString(599, 'a') + "b");
}

TEST_F(ChatTabTest, TheEmojiKeyboardAppendsAndItsBackspaceRemovesAWholeFamily) {
  openTab();
  fixture->click(tab->findChild<QWidget*>("emoji_keyboard_toggle"));
  // Looked up only after the toggle is clicked, because the tab starts out without a picker.
  auto* picker = tab->findChild<EmojiPickerWidget*>();
  ASSERT_TRUE(picker);
  EXPECT_TRUE(picker->isVisible());
  type("hi ");
  picker->select(kFamilyEmoji);
  EXPECT_EQ(fieldText(), "hi " + kFamilyEmoji);
  fixture->click(picker->findChild<QWidget*>("emoji_backspace"));
  EXPECT_EQ(fieldText(), "hi ");
  EXPECT_TRUE(controller.closeEmojiKeyboard()) << "the back gesture closes it";
  EXPECT_FALSE(picker->isVisible());
  EXPECT_FALSE(controller.closeEmojiKeyboard());
}

TEST_F(ChatTabTest, ADraftLeftWhenTheAppIsPausedComesBackAfterARestart) {
  openTab();
  type("half a thought");
  // Emitted by hand to act out the app being paused, as the test process itself is not suspended.
  emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
  // Another process reading the same home, as after a restart, once the writer thread is through.
  const auto readAfterRestart = [&] {
    // Each try opens a fresh store on the file, so the answer comes from disk and not from values
    // the running app holds in memory.
    return PreferenceDraftMessageDatabase(
               std::make_shared<PreferenceStore>(home.filePath("p.sqlite")))
        .load();
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return readAfterRestart() == "half a thought"; }))
      << readAfterRestart().value_or("(none)").toStdString();
  // Leaves the first tab before opening another, so the text read next can only come from the
  // saved draft.
  AppNavigator(tab).pop();
  settle();
  openTab();
  EXPECT_EQ(fieldText(), "half a thought");
}

TEST_F(ChatTabTest, TheCommunityScreenCanAskForTheDraft) {
  openTab();
  type("for later");
  // Goes through the callback, as the community screen does, without any change of the
  // application's state.
  controller.saveDraft();
  settle();
  EXPECT_EQ(getIt<DraftMessageDatabase>()->load(), "for later");
}

}  // namespace
