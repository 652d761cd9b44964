/*
 * Drives a real MentionsTab against the fixture's fake backend and checks which of its states is
 * shown. Each test opens the tab through openTab, signed in before or after that as the case
 * needs, and waits with runUntil for changes that come with polling. Failures are queued on the
 * backend before the tab opens, so that its first requests meet them.
 */
#include "quitter/usecase/community/ui/mentions_tab.h"

#include <QPropertyAnimation>

#include "common/generated/app_localizations.h"
#include "common/widget/layout/opacity_fader.h"
#include "fancy_list/chat_controller.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/ui/community_ui_test_support.h"

namespace {

class MentionsTabTest : public CommunityUiTest {
 protected:
  MentionsTab* openTab() {
    tab = new MentionsTab;
    open(tab);
    return tab;
  }
  MentionsTab* tab = nullptr;
};

TEST_F(MentionsTabTest, SignedOutItInvitesToSignIn) {
  openTab();
  EXPECT_TRUE(tab->isSignedOutStateShown());
  fixture->click(visible("mentions_signed_out_button"));
  ASSERT_FALSE(opened.isEmpty());
  EXPECT_EQ(opened.last().first, QString(ScreenNames::kLoginLanding));
  // Signed out, the tab must not ask the backend for mentions at all.
  EXPECT_TRUE(backend.requestsTo("mention/list").isEmpty());
}

TEST_F(MentionsTabTest, SigningInShowsTheMentionsAsTheyCome) {
  openTab();
  // Signing in after the tab is open exercises the credentials signal, not the check made in the
  // constructor.
  signIn(addAccount("ana"));
  settle();
  EXPECT_FALSE(tab->isSignedOutStateShown());
  ASSERT_TRUE(runUntil([&] { return tab->isEmptyStateShown(); }));
  auto* emptyFader = tab->findChild<QWidget*>("mentions_empty")->findChild<OpacityFader*>();
  ASSERT_NE(emptyFader, nullptr);
  EXPECT_EQ(emptyFader->animation()->duration(), 200) << "fades in";
  EXPECT_EQ(emptyFader->animation()->startValue().toDouble(), 0.0);
  community.addMessage("es", "moss", "@ana hola");
  ASSERT_TRUE(runUntil([&] { return tab->chatController()->itemCount() == 1; }));
  // One row is enough to take the greeting away, although the first load stays finished.
  EXPECT_FALSE(tab->isEmptyStateShown());
}

TEST_F(MentionsTabTest, SayHelloTakesTheUserToTheChatWithAGreetingInTheField) {
  signIn(addAccount("ana"));
  openTab();
  ASSERT_TRUE(runUntil([&] { return tab->isEmptyStateShown(); }));
  // One list collects both signals, so the comparison checks their order as well as the text.
  QStringList heard;
  const std::shared_ptr<CommunityStreams> streams = getIt<CommunityStreams>();
  QObject::connect(streams.get(), &CommunityStreams::goToFirstTab, [&] { heard << "chat tab"; });
  QObject::connect(streams.get(), &CommunityStreams::chatMessageField,
                   [&](const QString& text) { heard << text; });
  fixture->click(visible("mentions_empty_button"));
  settle();
  EXPECT_EQ(heard, (QStringList{"chat tab", fixture->texts->mentions_zero_case_autowritten_message()}));
}

TEST_F(MentionsTabTest, TheOfflinePanelComesAfterTheFourthFailureWhileTheListIsEmpty) {
  signIn(addAccount("ana"));
  // Four drops are needed, since the panel waits for a count above 3.
  for (int i = 0; i < 4; ++i) backend.dropNext("mention/list");
  openTab();
  // At the third request at most three errors are counted, which is still within the limit; the
  // wait after it lets the fourth one in.
  ASSERT_TRUE(runUntil([&] { return backend.requestsTo("mention/list").size() >= 3; }));
  EXPECT_FALSE(tab->isOfflinePanelShown()) << "three failures";
  ASSERT_TRUE(runUntil([&] { return tab->isOfflinePanelShown(); }));
  EXPECT_FALSE(tab->isEmptyStateShown());
  // The mention both fills the list and resets the count, and either alone would hide the panel.
  community.addMessage("en", "moss", "@ana there you are");
  ASSERT_TRUE(runUntil([&] { return !tab->isOfflinePanelShown(); }));
  EXPECT_EQ(tab->chatController()->itemCount(), 1);
}

}  // namespace
