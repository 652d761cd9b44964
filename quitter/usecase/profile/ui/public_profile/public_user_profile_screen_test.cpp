/*
 * Opens the public profile screen in a test window against test doubles and checks what a user
 * would see and what the screen asks of its collaborators. A test first sets up the doubles
 * (replies by nick, muted nicks, cached profiles, the signed-in account), then opens the screen,
 * because loading starts with the opening. It then reads the screen's getters, the visible widgets
 * by object name and the calls the doubles recorded. Replies arrive through the event loop, so a
 * step that causes work is followed by settle() or a timed wait before anything is checked.
 */
#include "quitter/usecase/profile/ui/public_profile/public_user_profile_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include "common/infrastructure/http/offline_exception.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/profile/api/external_sections_appbar_bottom_factory.h"
#include "quitter/usecase/profile/profile_test_support.h"
#include "quitter/usecase/stats/api/external_quit_data.h"
#include "common/widget/block_screenshots_widget.h"
#include "quitter/usecase/profile/ui/avatar/pinch_to_zoom_detector.h"
#include "quitter/usecase/profile/ui/public_profile/head_icons.h"
#include "quitter/widgets/avatar_circle.h"
#include "testing/qt_printers.h"

namespace {

using Options = QList<PublicUserProfileMenuOptions>;

// Adds to ProfileTest a window with a navigator and the helpers that open a profile there and look
// for what is visible. Nobody is signed in until a test calls signInAs.
class PublicUserProfileScreenTest : public ProfileTest {
 protected:
  // Pushes a new profile screen and lets it settle, so the reply is normally already shown on
  // return. Earlier pages stay on the navigator unless the test pops them. The route is handed the
  // screen, so tests must not delete the returned pointer.
  PublicUserProfileScreen* open(const QString& nick,
                                PublicUserProfileSource source = PublicUserProfileSource::chat,
                                std::optional<QString> avatar = std::nullopt) {
    // The values are matched by position to nick, heroTag, avatar and source, so reordering
    // Arguments breaks this line. The use case is left out and therefore comes from the registry,
    // where the tests' double has to be.
    auto* screen = new PublicUserProfileScreen({nick, 7, std::move(avatar), source});
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    settle();
    return screen;
  }
  // Takes the first visible label of that name, since several open pages can hold labels with the
  // same name. Without one it returns an empty string, so a comparison with empty text would not
  // prove that the label exists.
  QString shownText(const QString& name) const {
    for (QLabel* label : f.window.findChildren<QLabel*>(name)) {
      if (label->isVisible()) return label->text();
    }
    return {};
  }
  // Asks for visibility, not mere existence: a widget on a covered page or in a hidden part does
  // not count.
  bool shows(const QString& name) const {
    for (QWidget* widget : f.window.findChildren<QWidget*>(name)) {
      if (widget->isVisible()) return true;
    }
    return false;
  }

  // Its own first page, f.screen, lies below the profiles, so it is the top page again once the
  // only opened profile has closed.
  ScreenFixture f;
};

TEST_F(PublicUserProfileScreenTest, ANickWithItsAtLoadsTheNickWithout) {
  profileUseCase->answers.insert("moss", member("moss"));
  PublicUserProfileScreen* screen = open("@moss");
  EXPECT_EQ(screen->nick(), "moss");
  // The list holds exactly one entry, so this also proves that opening asks for the profile just
  // once.
  EXPECT_EQ(profileUseCase->launched, QStringList{"moss"});
  EXPECT_EQ(shownText("public_user_profile_nick"), "moss");
}

// Muting from a mention ("@moss") must mute "moss", the nick the chat rows carry.
TEST_F(PublicUserProfileScreenTest, MuteReportAndUnmuteUseTheNickWithoutItsAt) {
  profileUseCase->answers.insert("moss", member("moss"));
  // The source matters here: opened from the muted list the screen stays after muting, while from
  // the chat it would close and leave no menu to check.
  PublicUserProfileScreen* screen = open("@moss", PublicUserProfileSource::mutedUsersList);
  screen->onSelectMenuOption(PublicUserProfileMenuOptions::muteAndReport);
  settle();
  EXPECT_EQ(muting->muted, QStringList{"moss"});
  EXPECT_EQ(muting->reported, QStringList{"moss"});
  EXPECT_TRUE(screen->isMuted());
  // A muted member's menu shrinks to the single unmute entry; mute and report are not offered a
  // second time.
  EXPECT_EQ(screen->menuOptions(), Options{PublicUserProfileMenuOptions::unmute});
  EXPECT_EQ(shownText("snack_bar_text"), "Thanks for your report. This user has been muted.");
  screen->onSelectMenuOption(PublicUserProfileMenuOptions::unmute);
  settle();
  EXPECT_TRUE(muting->muted.isEmpty());
  EXPECT_EQ(screen->menuOptions(),
            (Options{PublicUserProfileMenuOptions::mute, PublicUserProfileMenuOptions::muteAndReport}));
  // From the muted list the screen stays.
  EXPECT_EQ(f.topPage(), screen);
}

TEST_F(PublicUserProfileScreenTest, AMutedMemberOpensWithUnmuteAndMutingFromTheChatCloses) {
  // Muted before the screen opens, so the unmute entry can only come from the state read on
  // opening, not from an action on the screen.
  muting->muted = {"Lynx"};
  profileUseCase->answers.insert("lynx", member("Lynx"));
  profileUseCase->answers.insert("moss", member("Moss"));
  EXPECT_EQ(open("Lynx")->menuOptions(), Options{PublicUserProfileMenuOptions::unmute});
  // Lynx's page has to go first, otherwise it would be on top after Moss's page closes and the
  // check for f.screen would fail.
  f.navigator->pop(std::nullopt);
  settle();
  PublicUserProfileScreen* moss = open("Moss");
  moss->onSelectMenuOption(PublicUserProfileMenuOptions::mute);
  settle();
  // Muting has popped the route of moss, so from here on only the navigator and the window are
  // looked at, not that pointer.
  EXPECT_EQ(f.topPage(), f.screen);
  EXPECT_EQ(shownText("snack_bar_text"), "@Moss has been muted");
}

TEST_F(PublicUserProfileScreenTest, TheMenuDependsOnWhoIsLookedAtAndWhoLooks) {
  profileUseCase->answers.insert("moss", member("Moss"));
  profileUseCase->answers.insert("staffer", member("Staffer"));
  profileUseCase->answers.insert("ash", member("Ash"));
  EXPECT_EQ(open("Moss")->menuOptions(),
            (Options{PublicUserProfileMenuOptions::mute, PublicUserProfileMenuOptions::muteAndReport}));
  // Looked up while Moss's page is on top. Its corner is mapped to window coordinates below, to
  // prove that no part of the button lies outside the window.
  QWidget* menu = f.find<QWidget>("public_user_profile_menu_button");
  ASSERT_TRUE(shows("public_user_profile_menu_button"));
  EXPECT_TRUE(f.window.rect().contains(QRect(menu->mapTo(&f.window, QPoint()), menu->size())))
      << menu->mapTo(&f.window, QPoint()).x() << " " << menu->size().width();
  EXPECT_TRUE(open("Staffer")->menuOptions().isEmpty());
  EXPECT_FALSE(shows("public_user_profile_menu_button"));
  // The same member is opened again for another viewer: only the admin entry is new, so it depends
  // on who looks and not on whose profile it is.
  signInAs(addAccount("Boss"));
  EXPECT_EQ(open("Moss")->menuOptions(),
            (Options{PublicUserProfileMenuOptions::mute, PublicUserProfileMenuOptions::muteAndReport,
                     PublicUserProfileMenuOptions::admin}));
  // No reply is set for this nick, so the member is not found, and then even the viewer with the
  // admin entry gets no menu.
  EXPECT_TRUE(open("nobody")->menuOptions().isEmpty());
}

TEST_F(PublicUserProfileScreenTest, TheOwnProfileHasTheEditButtonNoMenuNoCardAndAllowsScreenshots) {
  signInAs(addAccount("Ash"));
  profileUseCase->answers.insert("ash", member("Ash"));
  PublicUserProfileScreen* own = open("Ash");
  EXPECT_TRUE(own->isOwnProfile());
  EXPECT_TRUE(shows("public_user_profile_edit"));
  EXPECT_FALSE(shows("public_user_profile_menu_button"));
  EXPECT_FALSE(shows("buddy_card_sample"));
  // The blocker count is shared by the whole application, so zero means that the own profile added
  // none; the other member's page below raises it to one.
  EXPECT_EQ(BlockScreenshotsWidget::activeBlockers(), 0);
  f.navigator->pop(std::nullopt);
  settle();
  profileUseCase->answers.insert("moss", member("Moss"));
  open("Moss");
  EXPECT_EQ(shownText("buddy_card_sample"), "card for Moss");
  EXPECT_EQ(BlockScreenshotsWidget::activeBlockers(), 1);
}

TEST_F(PublicUserProfileScreenTest, SignedOutThereIsNoBuddyCard) {
  profileUseCase->answers.insert("moss", member("Moss"));
  open("Moss");
  EXPECT_TRUE(shows("public_user_profile_nick"));
  EXPECT_FALSE(shows("buddy_card_sample"));
}

TEST_F(PublicUserProfileScreenTest, FiguresAndCountsComeFromTheMembersQuitData) {
  profileUseCase->answers.insert("moss", member("Moss", 15));
  PublicUserProfileScreen* screen = open("Moss");
  EXPECT_EQ(screen->healthCount(), 15);
  // Getter and icon are checked against the same figure: 15 on the heart for health, 2 on the cup
  // for achievements.
  EXPECT_EQ(screen->achievementCount(), 2);
  EXPECT_TRUE(shows("public_user_profile_overall_progress"));
  EXPECT_EQ(f.find<HeadIcons>("head_icons_heart")->text(), "15");
  EXPECT_EQ(f.find<HeadIcons>("head_icons_cup")->text(), "2");
}

// The lists are another feature's: a stand-in creator shows the bottom the profile offers them.
TEST_F(PublicUserProfileScreenTest, TheCountsOpenTheMembersListsUnderTheMembersPictureAndNick) {
  PublicUserProfile moss = member("Moss", 15);
  moss.avatar = QStringLiteral("moss.jpg");
  profileUseCase->answers.insert("moss", moss);
  auto screens = std::make_shared<AppScreens>();
  QStringList openedScreens;
  std::optional<ExternalQuitData> opened;
  for (const QString& screenClass : {QString(ScreenNames::kHealthList), QString(ScreenNames::kAchievementsList)}) {
    // The creator runs later, on a click. It refers to the test's locals, which outlive the
    // clicks, but needs its own copy of screenClass, since the loop variable is gone by then.
    screens->declare(screenClass, [&, screenClass](const QVariantMap& arguments) {
      openedScreens << screenClass;
      opened = ExternalQuitData::fromArguments(arguments);
      auto* page = new QWidget;
      (new QVBoxLayout(page))->addWidget(ExternalSectionsAppbarBottomFactory::bottomFor(opened->nick));
      return page;
    });
  }
  ServiceRegistry::instance().registerSingleton<AppScreens>(screens);
  PublicUserProfileScreen* screen = open("@Moss");

  for (const char* icon : {"head_icons_heart", "head_icons_cup"}) {
    f.click(f.find<HeadIcons>(icon));
    settle();
    // Stops the test before the empty optional would be read. The value stays set after the first
    // round, so the list of opened screens at the end is what proves that the cup opened its own
    // list.
    ASSERT_TRUE(opened) << icon;
    EXPECT_EQ(opened->nick, "Moss");
    EXPECT_EQ(opened->quitter, screen->profile()->toQuitter());
    EXPECT_EQ(f.find<QLabel>("external_sections_nick")->text(), "Moss");
    // The list's header was given only the nick, so the picture must have come from the profile
    // cache, here in its small size.
    EXPECT_EQ(f.find<AvatarCircle>("external_sections_avatar")->networkPicture(),
              AvatarUrlGenerator().smallSizeUrl(QStringLiteral("moss.jpg")));
    // Returns to the profile, whose second icon is clicked in the next round.
    f.navigator->pop(std::nullopt);
    settle();
  }
  EXPECT_EQ(openedScreens, (QStringList{ScreenNames::kHealthList, ScreenNames::kAchievementsList}));
}

// Without a record of the member the list still says whose it is.
TEST_F(PublicUserProfileScreenTest, AListOfAMemberTheCacheDoesNotHoldShowsTheNickAlone) {
  auto* bottom = ExternalSectionsAppbarBottomFactory::bottomFor("nobody");
  EXPECT_EQ(qobject_cast<QLabel*>(bottom)->text(), "nobody");
  // The widget was created without a parent and put in no layout, so the test has to delete it.
  delete bottom;
}

TEST_F(PublicUserProfileScreenTest, WithoutQuitDataNoFiguresNorCounts) {
  // The member exists but has no quit data, which must hide figures and icons instead of showing
  // zeros.
  profileUseCase->answers.insert("moss", member("Moss", std::nullopt));
  PublicUserProfileScreen* screen = open("Moss");
  EXPECT_FALSE(screen->stats());
  EXPECT_FALSE(shows("public_user_profile_overall_progress"));
  EXPECT_FALSE(shows("head_icons_heart"));
  EXPECT_FALSE(shows("head_icons_cup"));
}

TEST_F(PublicUserProfileScreenTest, EmptyTextsShowQuestionMarks) {
  PublicUserProfile quiet = member("Moss");
  quiet.location = QString();
  quiet.bio = QString();
  profileUseCase->answers.insert("moss", quiet);
  open("Moss");
  EXPECT_EQ(shownText("public_user_profile_location"), "???");
  EXPECT_EQ(shownText("public_user_profile_bio"), "???");
}

TEST_F(PublicUserProfileScreenTest, TheBioIsTheChatsTextWithMentionsAndKeepsTagsLiterally) {
  PublicUserProfile tagged = member("Moss");
  tagged.bio = QStringLiteral("<b>x</b> @moss");
  profileUseCase->answers.insert("moss", tagged);
  open("Moss");
  auto* bio = f.find<QLabel>("public_user_profile_bio");
  ASSERT_NE(bio, nullptr);
  EXPECT_EQ(bio->text(), "<b>x</b> @moss");
  // Plain text is what keeps the tags visible as typed; a QLabel left to detect the format could
  // render <b> as bold.
  EXPECT_EQ(bio->textFormat(), Qt::PlainText);
}

TEST_F(PublicUserProfileScreenTest, ACachedChatWriterShowsItsPictureUnderAProgressUntilTheReply) {
  // The cache knows the nick and the picture but no location or bio, so the details can appear
  // only with the reply.
  profiles->update(PublicUserProfile{"Moss", QString("moss.jpg"), {}, {}, false, clock->now()});
  profileUseCase->answers.insert("moss", member("Moss"));
  // Must be set before opening, so that open() returns while the reply is still pending and the
  // progress can be seen.
  profileUseCase->holding = true;
  open("Moss");
  EXPECT_TRUE(shows("public_user_profile_progress"));
  auto* picture = f.find<AvatarCircle>("public_user_profile_picture");
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->networkPicture()->toString().endsWith("/users/picture?file=moss.jpg"));
  EXPECT_FALSE(shows("public_user_profile_location"));
  profileUseCase->holding = false;
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows("public_user_profile_location"); }, 5000));
  EXPECT_FALSE(shows("public_user_profile_progress"));
}

TEST_F(PublicUserProfileScreenTest, AMissingMemberShowsTheNotFoundPageThatCloses) {
  // No reply is set, so the member is missing. The line break in the nick is dropped for display,
  // giving "ghostwriter".
  open("ghost\nwriter");
  EXPECT_TRUE(shows("public_user_profile_not_found"));
  EXPECT_EQ(shownText("public_user_profile_not_found_nick"), "ghostwriter");
  EXPECT_FALSE(shows("public_user_profile_menu_button"));
  f.click(f.find<QWidget>("public_user_profile_close"));
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(PublicUserProfileScreenTest, OfflineTheCachedProfileStaysUnderTheDialogWhoseRetryLoads) {
  profiles->update(member("Moss"));
  profileUseCase->answers.insert("moss", member("Moss"));
  // Fails one launch only. The reply set above then serves the retry, which makes two launches in
  // all.
  profileUseCase->failNext = std::make_exception_ptr(OfflineException());
  open("Moss");
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows("error_dialog_button"); }, 5000));
  // Only existence is asked for here, because the dialog lies over the profile.
  EXPECT_TRUE(f.find<QWidget>("public_user_profile_nick"));
  f.click(f.find<QWidget>("error_dialog_button"));
  settle();
  EXPECT_EQ(profileUseCase->launched.size(), 2);
  EXPECT_FALSE(shows("error_dialog_button"));
}

TEST_F(PublicUserProfileScreenTest, AnotherFailureShowsTheErrorDialog) {
  profileUseCase->failNext = std::make_exception_ptr(UserBannedException());
  open("Moss");
  ASSERT_TRUE(QTest::qWaitFor([&] { return shows("error_dialog_button"); }, 5000));
  EXPECT_EQ(shownText("dialog_title"), "Whoops!");
}

TEST_F(PublicUserProfileScreenTest, ThePictureOpensFullScreenAndATapThereCloses) {
  PublicUserProfile pictured = member("Moss");
  pictured.avatar = QStringLiteral("moss.jpg");
  profileUseCase->answers.insert("moss", pictured);
  open("Moss");
  auto* detector = f.find<PinchToZoomDetector>("public_user_profile_picture_button");
  ASSERT_NE(detector, nullptr);
  // A scale of 1.2 opens the picture, while 1.0, tried at the end, is no zoom and must leave the
  // profile on top.
  detector->pinched(1.2);
  settle();
  EXPECT_EQ(f.topPage()->objectName(), "public_user_profile_picture_screen");
  f.click(f.topPage());
  settle();
  EXPECT_EQ(f.topPage()->objectName(), "public_user_profile_screen");
  // Looked up again, because the profile may have built its content anew and the earlier pointer
  // could be stale.
  detector = f.find<PinchToZoomDetector>("public_user_profile_picture_button");
  detector->pinched(1.0);
  settle();
  EXPECT_EQ(f.topPage()->objectName(), "public_user_profile_screen");
}

TEST_F(PublicUserProfileScreenTest, WithoutAPictureTheDefaultIsShownAndNotTappable) {
  profileUseCase->answers.insert("moss", member("Moss"));
  open("Moss");
  EXPECT_TRUE(shows("public_user_profile_default_picture"));
  // The button is not merely hidden but absent, so there is nothing to tap or pinch.
  EXPECT_EQ(f.find<QWidget>("public_user_profile_picture_button"), nullptr);
}

}  // namespace
