/*
 * Drives the community's sheets, nick screen and rules screen through clicks and keys, then checks
 * what they leave behind in databases, recorded navigation and visible labels. Each test builds
 * its state on CommunityUiTest: accounts and sign-in first, then the sheet or screen, then
 * settle() or runUntil() before anything is checked, because answers arrive through the event
 * loop. CommunitySheetsTest runs on the default platform, while AndroidCommunityTest switches it
 * for the tests of the rules screen.
 */
#include <QLabel>
#include <QScrollBar>

#include "common/generated/app_localizations.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/button/primary_button.h"
#include "common/widget/text/app_text_form_field.h"
#include "fancy_list/chat_controller.h"
#include "quitter/usecase/community/accepted_community_rules_database.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/mute_user_usecase.h"
#include "quitter/usecase/community/must_accept_community_rules_use_case.h"
#include "quitter/usecase/community/ui/choose_nick_screen.h"
#include "quitter/usecase/community/ui/community_rules_screen.h"
#include "quitter/usecase/community/ui/community_screen.h"
#include "quitter/usecase/community/ui/community_ui_test_support.h"
#include "quitter/usecase/community/ui/message_options_bottom_sheet.h"
#include "quitter/usecase/community/ui/select_language_bottom_sheet.h"

namespace {

// What the moderation feature's muting does, as the community sees it.
class RecordingMuteUserUsecase : public MuteUserUsecase {
 public:
  // Keeps the nicks in call order, so a test can tell a single call from a repeated one.
  void mute(const QString& nick) override { muted << nick; }
  QStringList muted;
};

class CommunitySheetsTest : public CommunityUiTest {
 protected:
  // Collects labels from the whole window, not just the sheet, so messages shown outside it are
  // found too. Labels that exist but are hidden are left out.
  QStringList visibleTexts() const {
    QStringList texts;
    for (QLabel* label : fixture->window.findChildren<QLabel*>()) {
      if (label->isVisible()) texts << label->text();
    }
    return texts;
  }
};

// The two lists differ by the two rooms with codes "te" and "t2", which come first for privileged
// members: 62 + 2 = 64. Whether they are offered depends on the signed-in account, hence the check
// before and after signing in.
TEST_F(CommunitySheetsTest, TheRoomSheetHidesTheTestRoomsFromOrdinaryMembers) {
  const QList<Language> ordinary = SelectLanguageBottomSheet::rooms(false);
  ASSERT_EQ(ordinary.size(), 62);
  EXPECT_EQ(ordinary.first().name, "Afrikaans");
  const QList<Language> privileged = SelectLanguageBottomSheet::rooms(true);
  ASSERT_EQ(privileged.size(), 64);
  EXPECT_EQ(privileged.at(0).code, "te");
  EXPECT_EQ(privileged.at(1).code, "t2");
  EXPECT_FALSE(SelectLanguageBottomSheet::shouldShowTestRoom()) << "signed out";
  // "boss" is one of the nicks the fixture puts into SuperUsersDatabase; another nick would not do
  // here.
  signIn(addAccount("boss"));
  EXPECT_TRUE(SelectLanguageBottomSheet::shouldShowTestRoom());
}

TEST_F(CommunitySheetsTest, TheRoomSheetOpensWithTheSelectedRoomInView) {
  const struct {
    int index;
    int offset;
  } cases[] = {{0, 0}, {3, 0}, {4, 25}, {10, 325}};
  // The expected offset grows by 50 a room once scrolling starts: 25 at index 4, then 25 + 6 * 50
  // = 325 at index 10. By the same step index 3 would come to -25, and 0 is expected instead.
  for (const auto& each : cases) {
    EXPECT_EQ(SelectLanguageBottomSheet::initialOffset(each.index), each.offset) << each.index;
  }
}

TEST_F(CommunitySheetsTest, TappingARoomMovesTheChatThereAndClosesTheSheet) {
  int resets = 0;
  // Connected before the sheet opens, so a reset sent at any point up to the check is counted.
  // Exactly one is expected for a change of room.
  QObject::connect(getIt<CommunityStreams>().get(), &CommunityStreams::resetMessages,
                   [&] { ++resets; });
  auto sheet = SelectLanguageBottomSheet::show(fixture->screen);
  settle();
  QWidget* spanish = visible("room_es");
  ASSERT_TRUE(spanish);
  fixture->click(spanish);
  settle();
  EXPECT_EQ(getIt<SelectedLanguageDatabase>()->selectedLanguage().code, "es");
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(visible("select_language_list"));
}

TEST_F(CommunitySheetsTest, MutingFromTheOptionsFillsTheNickIntoItsTexts) {
  const auto muting = std::make_shared<RecordingMuteUserUsecase>();
  // Has to be registered before the sheet is shown, as the mute option is offered only when this
  // service is there; the next test covers its absence. TearDown resets the registry, so the
  // registration does not reach other tests.
  ServiceRegistry::instance().registerSingleton<MuteUserUsecase>(muting);
  auto sheet = MessageOptionsBottomSheet::showAndAct(fixture->screen, "moss", 12, "one with your coffee?");
  settle();
  auto* mute = qobject_cast<QAbstractButton*>(visible("message_option_mute"));
  ASSERT_TRUE(mute);
  EXPECT_EQ(mute->text(), "Mute @moss");
  fixture->click(mute);
  settle();
  EXPECT_EQ(muting->muted, QStringList{"moss"});
  // The confirmation is looked for after settle(), as a label that is visible in the window.
  EXPECT_TRUE(visibleTexts().contains("@moss has been muted"));
}

TEST_F(CommunitySheetsTest, WithoutMutingTheOptionsOfferOnlyTheReport) {
  // No MuteUserUsecase is registered in this test, which is what leaves the report as the option
  // to click.
  auto sheet = MessageOptionsBottomSheet::showAndAct(fixture->screen, "moss", 12, "one with your coffee?");
  settle();
  EXPECT_FALSE(visible("message_option_mute"));
  fixture->click(visible("message_option_report"));
  settle();
  // Stops the test here if no screen was opened, since last() must not be called on an empty list.
  ASSERT_FALSE(opened.isEmpty());
  EXPECT_EQ(opened.last().first, QString(ScreenNames::kReportMessage));
  EXPECT_EQ(opened.last().second.value("id"), "12");
  EXPECT_EQ(opened.last().second.value("nick"), "moss");
  EXPECT_EQ(opened.last().second.value("text"), "one with your coffee?");
}

TEST_F(CommunitySheetsTest, ATakenNickShowsUnderTheFieldUntilItIsEdited) {
  // One account holds the nick already, and the member signing in has none yet, so saving "moss"
  // must be turned down by the back end.
  addAccount("moss");
  signIn(addAccount(QString()));
  auto* screen = new ChooseNickScreen;
  open(screen);
  auto* field = screen->findChild<AppTextFormField*>("choose_nick_field");
  field->setText("moss");
  fixture->click(screen->findChild<QWidget*>("choose_nick_save"));
  // The error depends on the back end's answer, so the test steps the clock until it appears
  // instead of checking right after the click.
  ASSERT_TRUE(runUntil([&] { return field->errorText().has_value(); }));
  EXPECT_EQ(field->errorText(), fixture->texts->error_nick_existing());
  EXPECT_EQ(fixture->topPage(), screen) << "the screen stays open";
  // The key is typed into the inner editor to go through the same path as a user's edit. It turns
  // "moss" into "moss2", which is free and is saved below.
  QTest::keyClicks(field->editor(), "2");
  EXPECT_FALSE(field->errorText()) << "editing takes the message away";

  fixture->click(screen->findChild<QWidget*>("choose_nick_save"));
  // The screen may be deleted once it is closed, so from here its pointer is only compared, never
  // followed.
  ASSERT_TRUE(runUntil([&] { return fixture->topPage() != screen; }));
  EXPECT_EQ(credentials->credentials()->nick(), "moss2");
}

class AndroidCommunityTest : public CommunityUiTest {
 protected:
  // SetUp passes this to the platform's environment variable before it creates the services, so
  // overriding it is enough.
  const char* platform() const override { return "android"; }
};

TEST_F(AndroidCommunityTest, LeavingTheRulesWithoutAcceptingStopsAskingUntilSignOut) {
  signIn(addAccount("ana"));
  auto* community = new CommunityScreen(std::nullopt, std::nullopt);
  open(community);
  // The community screen is opened, but the rules screen ends up on top of it without the test
  // asking for it.
  ASSERT_TRUE(runUntil([&] { return fixture->topPage()->objectName() == "community_rules_screen"; }));
  // Going back closes only the rules; the community screen below becomes the top page and the
  // dismissal is remembered in the database.
  fixture->navigator->systemBack();
  settle();
  EXPECT_EQ(fixture->topPage(), community);
  const auto rules = getIt<AcceptedCommunityRulesDatabase>();
  EXPECT_TRUE(rules->gateDismissed());
  AppNavigator(community).pop();
  settle();
  // A new screen is needed to show that the dismissal is kept outside the first one, which has
  // been popped.
  open(new CommunityScreen(std::nullopt, std::nullopt));
  settle();
  EXPECT_NE(fixture->topPage()->objectName(), "community_rules_screen") << "not asked again";
}

TEST_F(AndroidCommunityTest, AcceptingTheRulesClosesTheScreenWithDone) {
  signIn(addAccount("ana"));
  auto* rules = new CommunityRulesScreen(true);
  open(rules);
  fixture->click(rules->acceptButton());
  // Takes over the task that open() stored for this push and waits for the result the rules screen
  // closes with. The task is moved out, so it can be awaited only once.
  const AppNavigator::MaybeResult result = waitForTask(std::move(*pushing));
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->isDone());
  // Accepting must also be stored, so that the use case no longer asks for the rules.
  EXPECT_FALSE(getIt<MustAcceptCommunityRulesUseCase>()->launch());
}

}  // namespace
