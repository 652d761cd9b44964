/*
 * Drives the user's own profile screen through a fake navigator, clock and account, and checks
 * what the window shows. SetUp() registers the services the screen may ask for, plus bare pages
 * for the login and community screens, so that a test can tell where a click led by the object
 * name of the top page. Tests first arrange the account, the profile answers and the quit date,
 * then call open(), and call settle() after each step that leaves work queued. Because hidden
 * pages can stay in the window, the helpers look at visible widgets.
 */
#include "quitter/usecase/profile/ui/my_profile/my_profile_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "quitter/data/current_quitter.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/draft_message_database.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "quitter/usecase/profile/ui/my_profile/my_profile_menu_manager.h"
#include "quitter/usecase/profile/ui/public_profile/head_icons.h"
#include "testing/qt_printers.h"

namespace {

// Keeps the draft in memory; an empty optional stands for no draft. The sharing tests read the
// field directly to learn whether a text was left for the community.
class HeldDraft : public DraftMessageDatabase {
 public:
  std::optional<QString> load() const override { return text; }
  QCoro::Task<> save(QString saved) override {
    text = saved;
    co_return;
  }
  QCoro::Task<> clear() override {
    text.reset();
    co_return;
  }
  std::optional<QString> text;
};

class MyProfileScreenTest : public ProfileTest {
 protected:
  // The base fixture has to be set up first, since the quit date below is counted from its clock.
  // Three days back is the figure that later expectations rest on, such as the shared text and the
  // first health count.
  void SetUp() override {
    ProfileTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<DraftMessageDatabase>(draft);
    registry.registerSingleton<CommunityStreams>(streams);
    auto screens = std::make_shared<AppScreens>();
    // Each page carries its screen's name as object name, which is what the tests compare with the
    // top page.
    for (const QString screen : {ScreenNames::kLoginLanding, ScreenNames::kCommunity}) {
      screens->declare(screen, [screen](const QVariantMap&) {
        auto* page = new QWidget;
        page->setObjectName(screen);
        return page;
      });
    }
    registry.registerSingleton<AppScreens>(screens);
    setCurrentQuitter(Quitter(clock->now().addDays(-3), 20, 10, 6.0, std::nullopt));
  }
  // The current quitter is global state that would leak into the next test, so it is cleared
  // before the base fixture goes.
  void TearDown() override {
    setCurrentQuitter(std::nullopt);
    ProfileTest::TearDown();
  }
  // Settles before returning, so that expectations placed right after the call see work the screen
  // had queued.
  MyProfileScreen* open(ComingFrom from = ComingFrom::home) {
    auto* screen = new MyProfileScreen(from);
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    settle();
    return screen;
  }
  // Several widgets can share a name, for instance when a covered page is still in the window, so
  // a match counts when it is visible and the search goes on past hidden ones.
  bool shows(const QString& name) const {
    for (QWidget* widget : f.window.findChildren<QWidget*>(name)) {
      if (widget->isVisible()) return true;
    }
    return false;
  }
  // Gives an empty string when no label of that name is visible, which makes a comparison with an
  // expected text fail.
  QString shownText(const QString& name) const {
    for (QLabel* label : f.window.findChildren<QLabel*>(name)) {
      if (label->isVisible()) return label->text();
    }
    return {};
  }
  // A missing button is reported as a failure of the test here, instead of letting the click pass
  // unnoticed.
  void clickShown(const QString& name) {
    for (QWidget* widget : f.window.findChildren<QWidget*>(name)) {
      if (widget->isVisible()) return f.click(widget);
    }
    ADD_FAILURE() << name.toStdString();
  }
  // An account with a nick whose public profile the back end answers.
  void signInWithProfile(std::optional<QString> location, std::optional<QString> bio) {
    PublicUserProfile own = member("Ash");
    own.location = location;
    own.bio = bio;
    // Answers are looked up under the lower-case nick, so "Ash" is stored as "ash".
    profileUseCase->answers.insert("ash", own);
    signInAs(addAccount("Ash"));
  }

  std::shared_ptr<HeldDraft> draft = std::make_shared<HeldDraft>();
  std::shared_ptr<CommunityStreams> streams = std::make_shared<CommunityStreams>();
  ScreenFixture f;
};

TEST_F(MyProfileScreenTest, SignedOutItAsksToSignInAndLoadsTheProfileAfterwards) {
  open();
  EXPECT_TRUE(shows("my_profile_please_sign_in"));
  EXPECT_FALSE(shows("my_profile_edit"));
  EXPECT_FALSE(shows("my_profile_menu_button"));
  EXPECT_FALSE(shows("my_profile_share_bar"));
  clickShown("my_profile_sign_in");
  EXPECT_EQ(f.topPage()->objectName(), ScreenNames::kLoginLanding);
  f.navigator->pop(std::nullopt);
  settle();
  // Coming back from the login page without an account must not request a profile.
  EXPECT_TRUE(profileUseCase->launched.isEmpty());
  clickShown("my_profile_create_account");
  EXPECT_EQ(f.topPage()->objectName(), ScreenNames::kLoginLanding) << "the picture's button too";
  // The answer and the account have to be in place before the pop, because the return to the
  // screen is what starts the load.
  profileUseCase->answers.insert("ash", member("Ash"));
  signInAs(addAccount("Ash"));
  f.navigator->pop(std::nullopt);
  settle();
  EXPECT_EQ(profileUseCase->launched, QStringList{"Ash"});
  // One second on the fake clock lets the periodic refresh run before the signed-in page is
  // examined.
  clock->advance(std::chrono::seconds(1));
  settle();
  EXPECT_TRUE(shows("my_profile_public_data"));
  EXPECT_TRUE(shows("my_profile_share_bar"));
}

TEST_F(MyProfileScreenTest, WithoutANickTheChooseNickCardAndTheShareBar) {
  // An account with an empty nick is signed in but has no public profile to show.
  signInAs(addAccount(""));
  open();
  EXPECT_TRUE(shows("my_profile_choose_nick_card"));
  EXPECT_TRUE(shows("my_profile_share_bar"));
  clickShown("my_profile_choose_nick");
  settle();
  EXPECT_EQ(screens->chooseNickScreens, 1);
}

TEST_F(MyProfileScreenTest, AQuitDateAheadHidesTheShareBar) {
  signInWithProfile("Leiden", "Walking");
  // Replaces the quit date from SetUp() with one two days ahead. The account and profile are
  // complete, so the date alone accounts for the missing share bar.
  setCurrentQuitter(Quitter(clock->now().addDays(2), 20, 10, 6.0, std::nullopt));
  open();
  EXPECT_FALSE(shows("my_profile_share_bar"));
}

TEST_F(MyProfileScreenTest, ThePublicDataOffersEditingOnlyWhenSomethingIsMissing) {
  signInWithProfile("Leiden", "Walking");
  open();
  EXPECT_EQ(shownText("my_profile_location"), "Leiden");
  EXPECT_FALSE(shows("my_profile_public_edit"));
  f.navigator->pop(std::nullopt);
  settle();
  // Two spaces count as a missing bio. The location is still filled in, which shows that one blank
  // field is enough to bring the edit button back.
  profileUseCase->answers["ash"].bio = QStringLiteral("  ");
  open();
  EXPECT_EQ(shownText("my_profile_bio"), "No bio");
  EXPECT_TRUE(shows("my_profile_public_edit"));
}

TEST_F(MyProfileScreenTest, TheFiguresAreRedrawnEverySecondWhileOnTop) {
  signInWithProfile("Leiden", "Walking");
  MyProfileScreen* screen = open();
  EXPECT_EQ(screen->healthCount(), 3);
  auto* page = new QWidget;
  f.navigator->push(std::make_unique<Route>(page, RouteSettings{}));
  settle();
  // A day passes while another page covers the screen: three days become four, and the count is
  // expected to go from 3 to 4 although nothing is drawn.
  clock->advance(std::chrono::hours(24));
  settle();
  EXPECT_EQ(screen->healthCount(), 4) << "computed underneath";
  f.navigator->pop(std::nullopt);
  settle();
  // The drawn figure is checked one tick after the return, when the screen is on top again.
  clock->advance(std::chrono::seconds(1));
  settle();
  EXPECT_EQ(f.find<HeadIcons>("head_icons_heart")->text(), "4");
}

TEST_F(MyProfileScreenTest, SharingFromHomeLeavesTheCommunityInPlaceWithTheDraft) {
  signInWithProfile("Leiden", "Walking");
  open(ComingFrom::home);
  clickShown("my_profile_share");
  // Sharing is a coroutine, so the test polls for its outcome for up to five seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.topPage()->objectName() == ScreenNames::kCommunity; }, 5000));
  // Two routes are the fixture's own page and the community; a community pushed on top of the
  // profile would make three.
  EXPECT_EQ(f.navigator->routeCount(), 2) << "the community took the profile's place";
  ASSERT_TRUE(draft->text);
  EXPECT_TRUE(draft->text->contains("3 days smoke-free"));
}

TEST_F(MyProfileScreenTest, SharingFromTheCommunityPutsTheTextInTheFieldAndReturns) {
  signInWithProfile("Leiden", "Walking");
  QSignalSpy field(streams.get(), &CommunityStreams::chatMessageField);
  open(ComingFrom::community);
  clickShown("my_profile_share");
  ASSERT_TRUE(QTest::qWaitFor([&] { return field.count() == 1; }, 5000));
  EXPECT_TRUE(field.at(0).at(0).toString().contains("cigarettes avoided"));
  settle();
  EXPECT_EQ(f.topPage(), f.screen);
  // On this path the text travels through the stream, so nothing may be left behind as a draft.
  EXPECT_FALSE(draft->text);
}

TEST_F(MyProfileScreenTest, TheMenuHasThreeEntriesWithoutAPictureAndFourWithOne) {
  EXPECT_EQ(MyProfileMenuManager(std::nullopt).entries(f.screen),
            (QStringList{"Edit my profile", "Account details", "Log out"}));
  EXPECT_EQ(MyProfileMenuManager(QString("ash.jpg")).entries(f.screen),
            (QStringList{"See the profile photo", "Edit my profile", "Account details", "Log out"}));
  // The entry's visible label is also what the click handler is given to pick the action.
  MyProfileMenuManager(QString("ash.jpg")).handleAppBarClick(f.screen, "See the profile photo");
  settle();
  EXPECT_EQ(f.topPage()->objectName(), "public_user_profile_picture_screen");
}

}  // namespace
