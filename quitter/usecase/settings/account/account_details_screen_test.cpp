/*
 * Runs the account screen against a fake back end and checks the loaded and saved names, the
 * e-mail text and the offer to change the username. The screen tests prepare the account, the
 * credentials or the next answer first and then call `open`, because the screen sends its requests
 * without any click. Where an answer matters, they poll until its effect shows. The fake accounts
 * serve both as input and as proof of what was saved, while the address table tests the static
 * `shownEmail` without a screen.
 */
#include "quitter/usecase/settings/account/account_details_screen.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "common/widget/text/app_text_form_field.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/community/api/can_change_nick_api_call.h"
#include "quitter/usecase/community/api/community_screens.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/settings/account/change_password_api_call.h"
#include "quitter/usecase/settings/account/change_password_use_case.h"
#include "quitter/usecase/settings/account/save_name_api_call.h"
#include "quitter/usecase/settings/account/save_name_use_case.h"
#include "quitter/usecase/settings/settings_test_support.h"
#include "testing/common/screen_fixture.h"
#include "testing/community_chat/fake_community.h"

namespace {

// The community's nick dialog: records the nick it was opened for and answers as told.
class NickDialogOnly : public CommunityScreens {
 public:
  void openProfile(QWidget*, const QString&, PublicUserProfileSource) override {}
  void showFullscreenAvatar(QWidget*, const QString&) override {}
  QCoro::Task<bool> openChooseNickScreen(QWidget*, std::function<void()>) override {
    co_return false;
  }
  QCoro::Task<bool> showChangeNickDialog(QWidget*, QString nick) override {
    asked << nick;
    co_return answer;
  }
  QCoro::Task<bool> openCommunityRules(QWidget*, bool) override { co_return false; }
  void openMutedUsers(QWidget*) override {}
  void showSelectLanguageBottomSheet(QWidget*) override {}
  void showBanOptionsBottomSheet(QWidget*, QString) override {}
  QWidget* createChatMessageInput(QWidget*, std::function<void(const QString&)>) override {
    return nullptr;
  }
  QWidget* createOfflineCaseWidget(QWidget*) override { return nullptr; }
  QWidget* createTextWithMentions(QWidget*, const QString&) override { return nullptr; }

  QStringList asked;
  bool answer = true;
};

class AccountDetailsScreenTest : public SettingsTest {
 protected:
  // Builds the use cases by hand over the registered client and hands the screen to a route, which
  // the navigator then holds. Requests may still be running on return, so a test that needs an
  // answer has to wait for it.
  AccountDetailsScreen* open(ScreenFixture& f) {
    auto client = getIt<VelmoraApiClient>();
    auto avatars = std::make_shared<UserAvatarDatabase>(
        preferences, clock, [] { return std::optional<QString>(); },
        [](const QString& name) { return name; });
    auto* screen = new AccountDetailsScreen(
        std::make_shared<UpdateUserUseCase>(std::make_shared<LoadPrivateProfileApiCall>(client),
                                            credentials, avatars),
        std::make_shared<SaveNameUseCase>(std::make_shared<SaveNameApiCall>(client)),
        std::make_shared<ChangePasswordUseCase>(std::make_shared<ChangePasswordApiCall>(client),
                                                credentials),
        std::make_shared<CanChangeNickApiCall>(client));
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    ScreenFixture::settle();
    return screen;
  }

  // Base class members are constructed first, so `backend` and `accounts` exist by the time this
  // is built from them.
  FakeCommunity community{backend, accounts};

  // A missing indicator counts as not loaded, so a wait cannot end before the screen is built.
  // `isVisible` is also false under a hidden parent, so the screen must already be showing.
  static bool loaded(ScreenFixture& f) {
    QWidget* indicator = f.find<QWidget>("account_details_progress");
    return indicator && !indicator->isVisible();
  }

  // Selecting everything before Backspace empties the field whatever it held. Real key events go
  // through the editor as a user's typing would, which `setText` would bypass.
  static void retype(AppTextFormField* field, const QString& text) {
    auto* editor = static_cast<QLineEdit*>(field->editor());
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
  }
};

TEST_F(AccountDetailsScreenTest, ShowsTheLoadedNamesAndSavesThemWithoutSurroundingSpaces) {
  FakeAccounts::Account& account = signInAccount();
  // Set on the fake account before the screen opens, so that the profile it loads already carries
  // the name.
  account.firstName = "Sam";
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(QTest::qWaitFor([&] { return loaded(f); }, 5000));
  auto* first = f.find<AppTextFormField>("account_details_first_name");
  auto* last = f.find<AppTextFormField>("account_details_last_name");
  EXPECT_EQ(first->text(), "Sam");
  // The test gives the account no last name, and the field shows that as empty text.
  EXPECT_EQ(last->text(), "");
  retype(first, "  Samantha ");
  retype(last, " Quits  ");
  f.click(f.find<QWidget>("account_details_save_name"));
  // The snack bar marks the end of the save, so the request and the rewritten fields can be
  // checked after it without a race.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QLabel>("snack_bar_text"); }, 5000));
  const FakeBackend::Request posted = backend.requestsTo("users/saveName").first();
  EXPECT_EQ(posted.formValue("firstName"), "Samantha");
  EXPECT_EQ(posted.formValue("lastName"), "Quits");
  // The fields themselves take the trimmed text: "  Samantha " was typed and "Samantha" is left.
  EXPECT_EQ(first->text(), "Samantha");
  EXPECT_EQ(last->text(), "Quits");
  EXPECT_EQ(accounts.accounts().first().lastName, QString("Quits"));
}

struct ShownEmailCase {
  const char* email;
  const char* shown;
};

class AccountDetailsEmailTest : public ::testing::TestWithParam<ShownEmailCase> {};

TEST_P(AccountDetailsEmailTest, RelayAddressesAreHiddenBehindTheirProvider) {
  EXPECT_EQ(AccountDetailsScreen::shownEmail(QString::fromLatin1(GetParam().email), "by Apple",
                                             "by Facebook"),
            QString::fromLatin1(GetParam().shown));
}

// The second address differs from the first only in letter case, so the domain must match
// regardless of case. An address at any other domain comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AccountDetailsEmailTest,
    ::testing::Values(ShownEmailCase{"x7k2@privaterelay.appleid.com", "by Apple"},
                      ShownEmailCase{"x7k2@PrivateRelay.AppleId.com", "by Apple"},
                      ShownEmailCase{"1234@facebook.velmora.app", "by Facebook"},
                      ShownEmailCase{"sam@example.org", "sam@example.org"},
                      // Only the domain after the at sign counts.
                      ShownEmailCase{"privaterelay.appleid.com@example.org",
                                     "privaterelay.appleid.com@example.org"}));

TEST_F(AccountDetailsScreenTest, TheEmailFieldOfAnAppleRelayAddressNamesApple) {
  FakeAccounts::Account& account = signInAccount();
  Credentials relay = *credentials->credentials();
  // Copies the signed-in user's id, nick and tokens and replaces the address, so the session stays
  // the same. The save must finish before `open`, as the screen reads the stored credentials.
  waitForTask(credentials->saveCredentials(Credentials(
      relay.userId(), relay.nick(), true, std::nullopt,
      QStringLiteral("x7k2@privaterelay.appleid.com"), relay.accessToken(), relay.refreshToken())));
  (void)account;
  ScreenFixture f;
  open(f);
  // No wait for the profile is needed, since the username and e-mail come from the credentials and
  // not from the loaded names.
  EXPECT_EQ(f.find<AppTextFormField>("account_details_email")->text(),
            f.texts->email_hidden_by("Apple"));
  EXPECT_EQ(f.find<AppTextFormField>("account_details_nick")->text(), "sam_quits");
}

}  // namespace

// One row: whether a nick was chosen earlier, whether the question to the back end fails, and
// whether the change button must then be there.
struct ChangeNickCase {
  const char* name;
  bool chosenBefore;
  bool questionFails;
  bool offered;
};

// The fixture already derives from `::testing::Test`, so the parameter comes from
// `WithParamInterface`; `TestWithParam` would bring in a second `Test` base.
class AccountDetailsChangeNickTest : public AccountDetailsScreenTest,
                                     public ::testing::WithParamInterface<ChangeNickCase> {};

TEST_P(AccountDetailsChangeNickTest, TheUsernameOffersChangeOnlyWhileTheBackEndAllowsIt) {
  FakeAccounts::Account& account = signInAccount();
  if (GetParam().chosenBefore) {
    // Choosing the same nick through the back end uses up the choice but leaves the username as it
    // was, so the check of the shown nick holds for each row.
    waitForTask(getIt<VelmoraApiClient>()->doPost("users/chooseNick", {{"nick", "sam_quits"}}));
  }
  // Must be set before the screen opens, because opening it sends the question.
  if (GetParam().questionFails) backend.answerNextStatus("users/canChangeNick", 500);
  ScreenFixture f;
  open(f);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !backend.requestsTo("users/canChangeNick").isEmpty(); }, 5000));
  // After a failure the username is not redrawn, so there is no change to wait for and running the
  // pending work has to do.
  if (GetParam().questionFails) {
    runPending();
  } else {
    // An answer redraws the username.
    QPointer<QWidget> asked = f.find<QWidget>("account_details_nick");
    // The pointer turns null when the old field is deleted. That shows the answer has been handled
    // even when it is "no" and no button appears.
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked.isNull(); }, 5000));
    ScreenFixture::settle();
  }
  EXPECT_EQ(f.find<QWidget>("account_details_change_nick") != nullptr, GetParam().offered);
  EXPECT_EQ(f.find<AppTextFormField>("account_details_nick")->text(), *account.nick);
  // A failed question must not be recorded as a crash either.
  EXPECT_TRUE(crashes->records.isEmpty());
}

// In the second row the nick was chosen once already, so the back end refuses and no button shows.
// The last row would be allowed, but the 500 answer counts as a refusal. The lambda names the
// tests after the rows, so a name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, AccountDetailsChangeNickTest,
    ::testing::Values(ChangeNickCase{"Allowed", false, false, true},
                      ChangeNickCase{"ChosenOnceAlready", true, false, false},
                      ChangeNickCase{"TheQuestionFailed", false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountDetailsScreenTest, ChangeOpensTheCommunitysNickDialogForTheUsername) {
  auto screens = std::make_shared<NickDialogOnly>();
  // Registered before the screen opens, so that the click reaches this recorder and not a real
  // dialog.
  ServiceRegistry::instance().registerSingleton<CommunityScreens>(screens);
  signInAccount();
  ScreenFixture f;
  AccountDetailsScreen* screen = open(f);
  // The button is missing until the back end has said yes, hence the wait before the click.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.find<QWidget>("account_details_change_nick"); },
                              5000));
  f.click(f.find<QWidget>("account_details_change_nick"));
  // Comparing the whole list also proves that one click opened the dialog once.
  EXPECT_EQ(screens->asked, QStringList{"sam_quits"});
  EXPECT_EQ(f.topPage(), screen);
}
