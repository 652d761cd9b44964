/*
 * Drives the debug screen through its buttons against the test back end and reads the result from
 * the visible labels. Each test signs in or not, opens the screen, taps by object name and lets
 * the answers arrive before it checks. The account has to be set before open(), since the screen
 * looks at it only when it is created.
 */
#include "quitter/usecase/buddies/ui/debug_buddies_screen.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>

#include "quitter/usecase/buddies/api/debug_buddies_screen_factory.h"
#include "quitter/usecase/buddies/buddies_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

using namespace std::chrono_literals;

class DebugBuddiesScreenTest : public BuddiesTest {
 protected:
  void open() {
    f.navigator->push(
        std::make_unique<Route>(getIt<DebugBuddiesScreenFactory>()->create(), RouteSettings{}));
    ScreenFixture::settle();
  }
  // Lets the requests under way be answered.
  void answer() {
    // The requests are settled before the screen, so that the widgets they cause are in place when
    // a check reads them.
    settle();
    ScreenFixture::settle();
  }
  void tap(const QString& name) {
    QAbstractButton* button = nullptr;
    for (auto* candidate : f.window.findChildren<QAbstractButton*>(name)) {
      // Replaced rows linger hidden until they are deleted and their buttons share names with the
      // new ones, so only a visible one counts. With several visible, the last found is tapped.
      if (candidate->isVisible()) button = candidate;
    }
    // A fatal assertion returns only from this helper, which is why the tests wrap tap() in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(button) << name.toStdString();
    f.click(button);
    answer();
  }
  QStringList rowTexts() const {
    QStringList texts;
    for (QWidget* row : f.window.findChildren<QWidget*>("debug_buddies_invitation")) {
      if (!row->isVisible()) continue;
      for (QLabel* label : row->findChildren<QLabel*>()) texts << label->text();
    }
    return texts;
  }
  QString toast() const {
    const auto* label = f.window.findChild<QLabel*>("toast");
    return label ? label->text() : QString();
  }

  ScreenFixture f;
};

TEST_F(DebugBuddiesScreenTest, SignedOutItAsksToSignInFirst) {
  open();
  bool asked = false;
  for (QLabel* label : f.window.findChildren<QLabel*>()) {
    asked |= label->text() == "No credentials found, login first";
  }
  EXPECT_TRUE(asked);
  // Signed out, the fetch button is not built at all.
  EXPECT_FALSE(f.window.findChild<QAbstractButton*>("Check buddies invitations"));
}

TEST_F(DebugBuddiesScreenTest, FetchedInvitationsAreAnsweredByTheBackEnd) {
  const qint64 ash = addAccount("Ash");
  const qint64 moss = addAccount("Moss");
  const qint64 id = profilesBackend.addInvitation(ash, moss).id;
  signInAs(moss);
  open();
  EXPECT_TRUE(rowTexts().isEmpty());
  ASSERT_NO_FATAL_FAILURE(tap("Check buddies invitations"));
  // Four labels per row, in layout order; "null" stands for the avatar that Ash does not have.
  EXPECT_EQ(rowTexts(),
            (QStringList{"Id: " + QString::number(id), "From: Ash", "null", "AwaitingYourAnswer"}));

  ASSERT_NO_FATAL_FAILURE(tap("debug_buddies_accept"));
  EXPECT_FALSE(toast().isEmpty()) << "the back end's answer is told";
  // Accepting leads to a second request, the fetch that follows the reply, so another round is
  // given before the status is read.
  answer();
  EXPECT_TRUE(rowTexts().contains("Accepted")) << rowTexts().join(" | ").toStdString();

  ASSERT_NO_FATAL_FAILURE(tap("Clear invitations cache"));
  EXPECT_TRUE(rowTexts().isEmpty());
  EXPECT_TRUE(invitations->invitations().isEmpty());
}

TEST_F(DebugBuddiesScreenTest, AFetchThatFailsIsToldWithItsError) {
  signInAs(addAccount("Moss"));
  open();
  // The next invitations request gets a 503, which reaches the screen as an exception and comes
  // out as a toast.
  backend.answerNextStatus("buddies/invitations", 503);
  ASSERT_NO_FATAL_FAILURE(tap("Check buddies invitations"));
  EXPECT_FALSE(toast().isEmpty());
}

}  // namespace
