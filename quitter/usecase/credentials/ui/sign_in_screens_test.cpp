#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <stdexcept>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/navigation/app_navigator.h"
#include "common/navigation/home_screen_builder.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/widget/button/app_button.h"
#include "platform/native_host.h"
#include "quitter/data/quitter_database.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/credentials_registration.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/ui/login_done_content.h"
#include "quitter/usecase/credentials/ui/login_landing_screen.h"
#include "quitter/usecase/credentials/ui/login_needed_dialog.h"
#include "quitter/usecase/credentials/ui/onboarding_sign_in_screen.h"
#include "quitter/usecase/credentials/ui/social_login_button.h"
#include "quitter/usecase/credentials/ui/social_login_providers.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_notification_permission_center.h"

namespace {

using Provider = SocialSignIn::Provider;

const QString kSignInDataChannel = QStringLiteral("com.dornick.velmora/data");

// The screens the sign-in screens open stand in as empty pages named after their class, so a
// test closes them the way the real ones close.
class SignInScreensTest : public CredentialsFeatureTest {
 protected:
  void SetUp() override {
    // The platform as the app reads it at start.
    qputenv("VELMORA_PLATFORM", platform());
    // Runs after the variable is set, so what the base set-up reads already sees this fixture's
    // platform.
    CredentialsFeatureTest::SetUp();
    auto screens = std::make_shared<AppScreens>();
    for (const QString& screen :
         {QString(ScreenNames::kAppleLogin), QString(ScreenNames::kGoogleLogin),
          QString(ScreenNames::kFacebookLogin), QString(ScreenNames::kEmailLogin),
          QString(ScreenNames::kEmailSignUp), QString(ScreenNames::kOnboarding),
          QString(ScreenNames::kRequestEnableNotifications)}) {
      screens->declare(screen, [this, screen](const QVariantMap& arguments) {
        opened.append({screen, arguments});
        auto* page = new QWidget;
        page->setObjectName(screen);
        return page;
      });
    }
    // The real creators of the account's own screens, as the app registers them.
    for (const ScreenRegistration& registration : credentialsRegistration().screens) {
      if (registration.screenClass == ScreenNames::kLoginLanding ||
          registration.screenClass == ScreenNames::kOnboardingSignIn) {
        screens->declare(registration.screenClass, registration.creator);
      }
    }
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<AppScreens>(screens);
    registry.registerSingleton<HomeScreenBuilder>(std::make_shared<HomeScreenBuilder>(
        HomeScreenBuilder{[](bool) {
          auto* home = new QWidget;
          home->setObjectName("home_stand_in");
          return home;
        }}));
    auto permissions = std::make_shared<FakeNotificationPermissionCenter>();
    registry.registerSingleton<NotificationPermissionHandler>(
        std::make_shared<NotificationPermissionHandler>(
            permissions, std::make_shared<NotificationPermissionDatabase>(
                             preferences, getIt<PlatformWrapper>(), permissions, clock)));
    // The host is told after the data are stored: it reads them from the store.
    NativeHost::instance().setMethodCallHandler(
        kSignInDataChannel,
        [this](const QString& method, const QVariant&) -> QCoro::Task<QVariant> {
          // Reads the store at the moment of the call. A host told before the data were stored
          // would leave an empty optional here.
          hostCalls.append({method, preferences->getString(QuitterDatabase::kPreferenceKey)});
          // Comes after the logging, so a failing call is recorded too.
          if (hostFails) throw std::runtime_error("the host is gone");
          co_return QVariant(true);
        });
  }

  // The handler captures this fixture, so it must be removed before the fixture is destroyed. The
  // variable is cleared so that it doesn't leak into later tests.
  void TearDown() override {
    NativeHost::instance().setMethodCallHandler(kSignInDataChannel, {});
    qunsetenv("VELMORA_PLATFORM");
    CredentialsFeatureTest::TearDown();
  }

  // Virtual so that a derived fixture can run the same set-up for another platform.
  virtual const char* platform() const { return "ios"; }

  // Opens a screen the way the route table does.
  void open(const QString& screenClass, QVariantMap arguments = {}) {
    // Replaces the task of an earlier open(), so only the latest push can be awaited through this
    // member.
    pushing.emplace(AppNavigator(fixture.screen)
                        .push(AppScreens::create({screenClass, std::move(arguments)}, {})));
    ScreenFixture::settle();
  }

  // The top page's visible widgets of that type, from the top of the window down.
  template <class T>
  QList<T*> fromTopDown() const {
    QList<T*> found;
    // The search is recursive and also returns hidden widgets, hence the check against the page.
    for (T* widget : fixture.topPage()->findChildren<T*>()) {
      if (widget->isVisibleTo(fixture.topPage())) found.append(widget);
    }
    std::sort(found.begin(), found.end(), [this](T* a, T* b) {
      // Positions are mapped to the window because widgets with different parents have y values
      // that can't be compared directly.
      return a->mapTo(&fixture.window, QPoint()).y() < b->mapTo(&fixture.window, QPoint()).y();
    });
    return found;
  }

  // Several pages on the stack can hold a widget of the same name, such as the provider buttons of
  // two sign-in screens. Taking the first one that is visible skips those on covered pages.
  QWidget* visible(const QString& name) const {
    for (QWidget* widget : fixture.window.findChildren<QWidget*>(name)) {
      if (widget->isVisible()) return widget;
    }
    return nullptr;
  }

  void press(const QString& name) {
    QWidget* widget = visible(name);
    // A fatal failure in a helper ends only the helper; the calling test goes on to its next line.
    ASSERT_TRUE(widget) << name.toStdString();
    fixture.click(widget);
  }

  void pressProvider(Provider provider) {
    press("social_login_button_" + SocialLoginButton::nameOf(provider));
  }

  // Closes the stand-in on top as the real screen would.
  void closeTop(AppNavigator::MaybeResult result) {
    ASSERT_FALSE(opened.isEmpty());
    ASSERT_EQ(fixture.topPage()->objectName(), opened.last().first);
    AppNavigator(fixture.topPage()).pop(std::move(result));
    ScreenFixture::settle();
  }

  static AppNavigator::MaybeResult doneWith(std::optional<Quitter> quitter) {
    // Wraps the optional itself, so doneWith(std::nullopt) is a done ending that carries an empty
    // optional, which differs from a done ending without data.
    return NavigationResult::done(QVariant::fromValue(quitter));
  }

  std::optional<Quitter> storedQuitter() {
    // Goes through a new database object over the shared preferences, so the answer comes from
    // what was stored there.
    return waitForTask(QuitterDatabase(preferences).loadQuitter());
  }

  // This quitter and the next differ in every field, so a comparison tells which of the two was
  // kept.
  const Quitter accountQuitter{QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), 20, 12,
                               7.5, QuitterCurrency::fromCurrencyCode("EUR")};
  const Quitter phoneQuitter{QDateTime::fromMSecsSinceEpoch(1600000000000, Qt::UTC), 25, 30, 9.9,
                             QuitterCurrency::fromCurrencyCode("CHF")};

  ScreenFixture fixture;
  std::optional<QCoro::Task<AppNavigator::MaybeResult>> pushing;
  QList<QPair<QString, QVariantMap>> opened;
  // Each call to the host with the quit data stored when it came.
  QList<QPair<QString, std::optional<QString>>> hostCalls;
  // Looked up when the host is called, so a test can change it between rounds without installing a
  // new handler.
  bool hostFails = false;
};

// Every entry of the sign-in screens and the screen it opens.
struct SignInEntry {
  const char* button;
  QLatin1StringView screen;
};

// Holds just the provider entries, which both sign-in screens share. Tests add the e-mail entries
// themselves, because their button names differ from screen to screen.
const std::vector<SignInEntry> kSignInEntries{
    {"social_login_button_apple", ScreenNames::kAppleLogin},
    {"social_login_button_google", ScreenNames::kGoogleLogin},
    {"social_login_button_facebook", ScreenNames::kFacebookLogin},
};

// The sign-in screens of each platform.
class PlatformSignInTest : public SignInScreensTest,
                           public ::testing::WithParamInterface<const char*> {
 protected:
  const char* platform() const override { return GetParam(); }
  // The QByteArray compares the characters; comparing the two const char* values would compare
  // addresses.
  bool isAndroid() const { return QByteArray(GetParam()) == "android"; }
};

INSTANTIATE_TEST_SUITE_P(Platforms, PlatformSignInTest, ::testing::Values("ios", "android"));

TEST_P(PlatformSignInTest, BothScreensListTheProvidersInThePlatformsOrderThenTheEmailEntries) {
  // Android starts with Google and then Apple, the other platform with Apple and then Google;
  // Facebook is last on both.
  const std::vector<Provider> order =
      isAndroid() ? std::vector{Provider::google, Provider::apple, Provider::facebook}
                  : std::vector{Provider::apple, Provider::google, Provider::facebook};
  EXPECT_EQ(SocialLoginProviders::inOrder(), order);
  for (const QString& screen :
       {QString(ScreenNames::kOnboardingSignIn), QString(ScreenNames::kLoginLanding)}) {
    SCOPED_TRACE(screen.toStdString());
    open(screen);
    std::vector<Provider> shown;
    // Sorting by position means that the order on the screen is checked, not the order in which
    // the buttons were created.
    for (SocialLoginButton* button : fromTopDown<SocialLoginButton>()) {
      shown.push_back(button->provider());
    }
    EXPECT_EQ(shown, order);
    // The e-mail entries come after the providers.
    const QList<AppButton*> entries = fromTopDown<AppButton>();
    ASSERT_FALSE(entries.isEmpty());
    // If the topmost e-mail entry lies below the lowest provider, all the others do too.
    EXPECT_GT(entries.first()->mapTo(&fixture.window, QPoint()).y(),
              fromTopDown<SocialLoginButton>().last()->mapTo(&fixture.window, QPoint()).y());
    // Takes the screen off again, so the next one is opened over the fixture's own page.
    AppNavigator(fixture.topPage()).pop();
    ScreenFixture::settle();
  }
}

TEST_P(PlatformSignInTest, TheDoneButtonFinishesOnAndroidAndGoesOnElsewhere) {
  open(ScreenNames::kOnboardingSignIn, {{"showBackButton", true}});
  press("social_login_button_google");
  closeTop(doneWith(accountQuitter));

  // The done content replaces the entries only after the quit data have been handled, which takes
  // further turns of the event loop.
  ASSERT_TRUE(QTest::qWaitFor([&] { return visible("login_done_button") != nullptr; }));
  EXPECT_EQ(qobject_cast<AppButton*>(visible("login_done_button"))->text(),
            isAndroid() ? fixture.texts->global_finish() : fixture.texts->global_next());
}

class OnboardingSignInTest : public SignInScreensTest {
 protected:
  void SetUp() override {
    SignInScreensTest::SetUp();
    open(ScreenNames::kOnboardingSignIn, {{"showBackButton", true}});
    ASSERT_EQ(fixture.topPage()->objectName(), "onboarding_sign_in_screen");
  }
};

TEST_F(OnboardingSignInTest, EachEntryStoresTheAccountsQuitDataTellsTheHostAndShowsDone) {
  std::vector<SignInEntry> entries = kSignInEntries;
  entries.push_back({"onboarding_sign_in_email_button", ScreenNames::kEmailLogin});
  for (const SignInEntry& entry : entries) {
    SCOPED_TRACE(entry.button);
    // Each round stacks a fresh sign-in screen, because the one used before now shows the done
    // content instead of its entries.
    open(ScreenNames::kOnboardingSignIn, {{"showBackButton", true}});
    hostCalls.clear();
    press(entry.button);
    ASSERT_EQ(opened.last().first, QString(entry.screen));

    closeTop(doneWith(accountQuitter));

    ASSERT_TRUE(QTest::qWaitFor([&] { return visible("login_done_content") != nullptr; }));
    EXPECT_EQ(fixture.topPage()->objectName(), "onboarding_sign_in_screen");
    EXPECT_EQ(storedQuitter(), accountQuitter);
    EXPECT_EQ(currentQuitter(), accountQuitter);
    // One sign-in tells the host exactly once; the list was cleared before the press.
    ASSERT_EQ(hostCalls.size(), 1);
    EXPECT_EQ(hostCalls[0].first, "quitter-updated");
    EXPECT_TRUE(hostCalls[0].second.has_value());
    // The entries are gone from view once the done content is there.
    EXPECT_EQ(visible("social_login_button_apple"), nullptr);
  }
}

TEST_F(OnboardingSignInTest, TheDoneButtonLeavesTheNotificationScreenAloneOnTheStack) {
  press("social_login_button_apple");
  closeTop(doneWith(accountQuitter));
  ASSERT_TRUE(QTest::qWaitFor([&] { return visible("login_done_button") != nullptr; }));

  press("login_done_button");
  // A second press while the first is under way opens nothing more.
  if (QWidget* again = visible("login_done_button")) fixture.click(again);

  ASSERT_TRUE(QTest::qWaitFor([&] {
    return fixture.topPage()->objectName() == ScreenNames::kRequestEnableNotifications;
  }));
  // Lets a second notification screen appear, if the repeated press had asked for one, before the
  // routes and screens are counted.
  ScreenFixture::settle();
  // A single route means that even the page the sign-in screen was opened from has been removed.
  EXPECT_EQ(fixture.navigator->routeCount(), 1);
  const qsizetype notificationScreens =
      std::count_if(opened.cbegin(), opened.cend(), [](const auto& entry) {
        return entry.first == ScreenNames::kRequestEnableNotifications;
      });
  EXPECT_EQ(notificationScreens, 1);
  EXPECT_EQ(opened.last().second.value("launchedFrom").toString(), "signIn");
}

TEST_F(OnboardingSignInTest, WithoutQuitDataOrWhenTheyCannotBeStoredTheQuestionnaireTakesOver) {
  struct MissingCase {
    const char* name;
    AppNavigator::MaybeResult ending;
    bool hostFails;
  };
  // The first two endings carry no quitter: one has no value at all, the other an empty optional.
  // The third carries one dated in the year 10000, which can't be stored. The last has good data
  // but makes the host call throw.
  const std::vector<MissingCase> cases{
      {"no data at all", NavigationResult::done(), false},
      {"no quit data", doneWith(std::nullopt), false},
      {"a quit date the app cannot hold",
       doneWith(Quitter(QDateTime(QDate(10000, 1, 2), QTime(8, 0), Qt::UTC), 20, 12, 5.0,
                        std::nullopt)),
       false},
      // Last: it stores the account's quit data.
      {"the host fails", doneWith(accountQuitter), true},
  };
  for (const MissingCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    open(ScreenNames::kOnboardingSignIn, {{"showBackButton", true}});
    // Counted with the sign-in screen already open. If that makes 3 routes, there must still be 3
    // with the questionnaire on top, which shows that it replaced the sign-in screen.
    const int routesBefore = fixture.navigator->routeCount();
    // A QPointer turns null when its widget is destroyed, which lets the check below tell a
    // removed screen from a covered one.
    const QPointer<QWidget> signIn = fixture.topPage();
    hostFails = testCase.hostFails;
    press("onboarding_sign_in_email_button");
    closeTop(testCase.ending);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fixture.topPage()->objectName() == ScreenNames::kOnboarding; }));
    ScreenFixture::settle();
    // In place of the sign-in screen, with its back button.
    EXPECT_EQ(fixture.navigator->routeCount(), routesBefore);
    EXPECT_TRUE(opened.last().second.value("showBackButton").toBool());
    EXPECT_TRUE(signIn.isNull());
    // When the host fails the data are already stored, because storing comes before the call, so
    // that case is left out.
    if (!testCase.hostFails) EXPECT_EQ(storedQuitter(), std::nullopt);
    AppNavigator(fixture.topPage()).pop();
    ScreenFixture::settle();
  }
}

TEST_F(OnboardingSignInTest, LeavingTheSignInScreenChangesNothing) {
  // Data stored beforehand would reveal a left sign-in that overwrites or clears them.
  waitForTask(QuitterDatabase(preferences).saveQuitter(phoneQuitter));
  for (const AppNavigator::MaybeResult& ending :
       {AppNavigator::MaybeResult(), AppNavigator::MaybeResult(NavigationResult::cancelled())}) {
    // The second round presses the same button on the same screen, so it also shows that the first
    // ending freed the entry for another press.
    press("social_login_button_facebook");
    closeTop(ending);

    EXPECT_EQ(fixture.topPage()->objectName(), "onboarding_sign_in_screen");
    EXPECT_NE(visible("social_login_button_facebook"), nullptr);
    EXPECT_EQ(visible("login_done_content"), nullptr);
    EXPECT_TRUE(hostCalls.isEmpty());
    EXPECT_EQ(storedQuitter(), phoneQuitter);
  }
}

TEST_F(OnboardingSignInTest, TheBackButtonSitsOnTheReadingSidesTopCornerWhenAsked) {
  for (const auto& [language, onTheRight] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    SCOPED_TRACE(language);
    // A window of its own per language, separate from the fixture's window that the end of the
    // test uses.
    ScreenFixture where(language);
    QCoro::Task<AppNavigator::MaybeResult> withBack = AppNavigator(where.screen).push(
        AppScreens::create({ScreenNames::kOnboardingSignIn, {{"showBackButton", true}}}, {}));
    ScreenFixture::settle();
    auto* back = where.find<QWidget>("onboarding_sign_in_back_button");
    ASSERT_TRUE(back && back->isVisible());
    const QPoint at = back->mapTo(&where.window, QPoint());
    EXPECT_LT(at.y(), 8);
    // The gap between the button and the window's right edge. In a window 400 wide, a button 40
    // wide at x = 4 leaves 356 on the right, more than 4, so it counts as sitting on the left.
    const int fromRight = where.window.width() - (at.x() + back->width());
    EXPECT_EQ(onTheRight, fromRight < at.x());

    where.click(back);
    // The back button has popped the sign-in screen, which leaves the page it was opened from.
    EXPECT_EQ(where.topPage(), where.screen);
  }
  // Opened by the sign-in link there is nowhere to go back to.
  open(ScreenNames::kOnboardingSignIn);
  EXPECT_EQ(visible("onboarding_sign_in_back_button"), nullptr);
}

TEST_F(SignInScreensTest, TheDoneContentFitsTheWindowInBothReadingDirections) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"ar", true}}) {
    SCOPED_TRACE(language);
    ScreenFixture where(language, dark);
    int forwarded = 0;
    // Starts as a step that isn't the last; the flag is switched further down to see the label
    // change on a live widget.
    auto* done = new LoginDoneContent([&forwarded] { ++forwarded; }, false);
    QCoro::Task<AppNavigator::MaybeResult> shown = AppNavigator(where.screen).push(done);
    ScreenFixture::settle();
    const QRect window = where.window.rect();
    int previousBottom = 0;
    for (const char* name : {"login_done_title", "login_done_welcome", "login_done_button"}) {
      SCOPED_TRACE(name);
      const QWidget* part = where.find<QWidget>(name);
      ASSERT_TRUE(part && part->isVisible());
      const QRect placed(part->mapTo(&where.window, QPoint(0, 0)), part->size());
      EXPECT_TRUE(window.contains(placed));
      // Keeps the parts in order from top to bottom. QRect::bottom() is top + height - 1, so a
      // title at 100 that is 30 high ends at 129, and the welcome text must start at 129 or lower
      // down.
      EXPECT_GE(placed.top(), previousBottom);
      previousBottom = placed.bottom();
    }
    // The label must follow at once, without building the content again.
    done->setIsLast(true);
    EXPECT_EQ(where.find<AppButton>("login_done_button")->text(), where.texts->global_finish());
    where.click(where.find<QWidget>("login_done_button"));
    EXPECT_EQ(forwarded, 1);
    if (!folder.isEmpty()) {
      QDir().mkpath(folder);
      where.window.grab().save(
          QDir(folder).filePath(QString("login_done_content_%1.png").arg(language)));
    }
  }
}

// Adds nothing to the shared fixture; its tests open the landing themselves because their
// arguments differ.
class LoginLandingTest : public SignInScreensTest {};

TEST_F(LoginLandingTest, ASignInClosesTheLandingWithDoneAndThePhoneKeepsItsQuitData) {
  // The account brings other data than the phone holds, so the test can tell that the landing
  // leaves the phone's data alone.
  waitForTask(QuitterDatabase(preferences).saveQuitter(phoneQuitter));
  std::vector<SignInEntry> entries = kSignInEntries;
  entries.push_back({"login_landing_email_button", ScreenNames::kEmailLogin});
  entries.push_back({"login_landing_sign_up_button", ScreenNames::kEmailSignUp});
  for (const SignInEntry& entry : entries) {
    SCOPED_TRACE(entry.button);
    open(ScreenNames::kLoginLanding);
    press(entry.button);
    ASSERT_EQ(opened.last().first, QString(entry.screen));

    closeTop(doneWith(accountQuitter));

    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.topPage() == fixture.screen; }));
    // Takes the result of the landing's own push, not of the entry above it. The next round's
    // open() puts a new task in place of the moved one.
    const AppNavigator::MaybeResult closed = waitForTask(std::move(*pushing));
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->isDone());
    EXPECT_EQ(storedQuitter(), phoneQuitter);
    EXPECT_EQ(currentQuitter(), phoneQuitter);
    // Nothing was stored, so the host has nothing to read again.
    EXPECT_TRUE(hostCalls.isEmpty());
  }
}

TEST_F(LoginLandingTest, LeavingAnEntryKeepsTheLandingOpen) {
  open(ScreenNames::kLoginLanding);
  press("login_landing_email_button");
  closeTop(NavigationResult::cancelled());

  EXPECT_EQ(fixture.topPage()->objectName(), "login_landing_screen");
  // The next entry still opens.
  press("social_login_button_google");
  EXPECT_EQ(opened.last().first, QString(ScreenNames::kGoogleLogin));
}

TEST_F(LoginLandingTest, OpenedByTheSignInLinkASignInLeavesTheHomeScreenAlone) {
  open(ScreenNames::kLoginLanding, {{"source", "signInLink"}});
  press("social_login_button_apple");
  closeTop(doneWith(std::nullopt));

  ASSERT_TRUE(
      QTest::qWaitFor([&] { return fixture.topPage()->objectName() == "home_stand_in"; }));
  ScreenFixture::settle();
  // The landing and the page under it are both gone, so the home page has no route to go back to.
  EXPECT_EQ(fixture.navigator->routeCount(), 1);
}

class LoginNeededDialogTest : public SignInScreensTest {
 protected:
  void SetUp() override {
    SignInScreensTest::SetUp();
    // The dialog is opened in SetUp and its task kept, so each test starts with the question on
    // screen and reads the reply through answer().
    asking.emplace(LoginNeededDialog::show(fixture.screen));
    ScreenFixture::settle();
    ASSERT_NE(fixture.find<QWidget>("error_dialog"), nullptr);
    EXPECT_EQ(fixture.find<QLabel>("dialog_title")->text(), fixture.texts->login_needed());
    EXPECT_EQ(fixture.find<QLabel>("dialog_content")->text(),
              fixture.texts->login_to_send_messages());
  }

  bool answer() {
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(QTest::qWaitFor([&] { return asking->isReady(); }));
    return waitForTask(std::move(*asking));
  }

  std::optional<QCoro::Task<bool>> asking;
};

TEST_F(LoginNeededDialogTest, SigningInThroughTheLandingAnswersTrue) {
  press("error_dialog_button");
  ASSERT_EQ(fixture.topPage()->objectName(), "login_landing_screen");
  press("login_landing_email_button");
  // A done ending without quit data is enough: the answer depends on the sign-in, not on what the
  // account holds.
  closeTop(doneWith(std::nullopt));

  EXPECT_TRUE(answer());
  EXPECT_EQ(fixture.topPage(), fixture.screen);
}

TEST_F(LoginNeededDialogTest, LeavingTheLandingAnswersFalse) {
  press("error_dialog_button");
  ASSERT_EQ(fixture.topPage()->objectName(), "login_landing_screen");
  AppNavigator(fixture.topPage()).pop();
  ScreenFixture::settle();

  EXPECT_FALSE(answer());
}

TEST_F(LoginNeededDialogTest, DismissingTheDialogAnswersFalseWithoutTheLanding) {
  // The point lies in the barrier's corner, so the press hits the barrier and not the dialog.
  fixture.click(fixture.find<QWidget>("modal_barrier"), QPoint(3, 3));

  EXPECT_FALSE(answer());
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(fixture.window.findChild<QWidget*>("login_landing_screen"), nullptr);
}

}  // namespace
