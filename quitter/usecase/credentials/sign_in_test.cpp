#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/push/firebase_token_database.h"
#include "quitter/usecase/credentials/after_login_calls.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/credentials/create_new_local_quitter_if_empty_use_case.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/data/password_login_api_call.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/login_with_apple_use_case.h"
#include "quitter/usecase/credentials/login_with_facebook_use_case.h"
#include "quitter/usecase/credentials/login_with_google_use_case.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// The password sign-in request, noting when the back end's answer has been read.
class AnswerNotingLoginApiCall : public PasswordLoginApiCall {
 public:
  explicit AnswerNotingLoginApiCall(std::shared_ptr<bool> answered)
      : PasswordLoginApiCall(getIt<VelmoraApiClient>()), m_answered(std::move(answered)) {}
  QCoro::Task<AuthenticatedSessionResponse> launch(QString nickOrEmail, QString password,
                                                   QString deviceName,
                                                   QString deviceId) const override {
    AuthenticatedSessionResponse response = co_await PasswordLoginApiCall::launch(
        std::move(nickOrEmail), std::move(password), std::move(deviceName), std::move(deviceId));
    *m_answered = true;
    co_return response;
  }

 private:
  std::shared_ptr<bool> m_answered;
};

class SignInTest : public CredentialsFeatureTest {
 protected:
  FakeAccounts::Account& addAccount(bool withQuitData) {
    FakeAccounts::Account account;
    account.nick = "lynx";
    account.email = "lynx@example.org";
    account.password = "pw";
    account.avatar = "a1.jpg";
    account.socialTokens = {{"apple", "apple-jwt"}, {"google", "gid"}, {"facebook", "fbt"}};
    if (withQuitData) {
      account.quitFields = {{"lastPiti", "1700000000000"},
                            {"pitisDay", "12"},
                            {"pitisPacket", "20"},
                            {"pricePacket", "7.5"},
                            {"currency", "EUR"}};
    }
    return accounts.addAccount(account);
  }
  LoginUseCaseResult signInWithPassword() {
    return finishOnVirtualTime(*clock, getIt<LoginUseCase>()->launch("lynx@example.org", "pw"));
  }
  // Waits until every write started so far has landed (preference writes land in call order).
  void flushWrites() { ASSERT_TRUE(waitForTask(preferences->setBool("flush", true))); }
};

TEST_F(SignInTest, APasswordSignInAnsweredAtOnceStillTakesOneSecond) {
  addAccount(false);
  auto answered = std::make_shared<bool>(false);
  const LoginUseCase login(
      std::make_shared<AnswerNotingLoginApiCall>(answered),
      SignInSession(std::make_shared<AfterLoginCalls>(
          credentials(), std::make_shared<CreateNewLocalQuitterIfEmptyUseCase>(
                             std::make_shared<QuitterDatabase>(), clock),
          getIt<SessionHooks>())),
      getIt<UserAvatarDatabase>());
  QSignalSpy avatarChanges(getIt<UserAvatarDatabase>().get(), &UserAvatarDatabase::changed);
  bool done = false;
  auto signIn = [&]() -> QCoro::Task<> {
    co_await login.launch("lynx@example.org", "pw");
    done = true;
  };
  QCoro::Task<> signingIn = signIn();
  ASSERT_TRUE(QTest::qWaitFor([&] { return *answered; }));
  clock->advance(999ms);
  QCoreApplication::processEvents();
  EXPECT_FALSE(done);
  EXPECT_FALSE(credentials()->credentials().has_value());

  clock->advance(1ms);
  waitForTask(std::move(signingIn));
  EXPECT_TRUE(done);
  ASSERT_TRUE(credentials()->credentials().has_value());
  EXPECT_TRUE(credentials()->credentials()->isPasswordKnown());
  EXPECT_EQ(avatarChanges.count(), 1);
}

TEST_F(SignInTest, ASignInRegistersThePushTokenForTheNewSession) {
  addAccount(false);
  getIt<FirebaseTokenDatabase>()->save("push-token-1");
  signInWithPassword();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !backend.requestsTo("newPushFCM").isEmpty(); }));
  const FakeBackend::Request sent = backend.requestsTo("newPushFCM").first();
  EXPECT_EQ(sent.header("Authorization"),
            "Bearer " + credentials()->accessToken().value().toUtf8());
}

TEST_F(SignInTest, ASignInMakesTheSessionCurrentAndStoresIt) {
  const qint64 id = addAccount(false).id;
  signInWithPassword();

  const std::optional<Credentials> session = credentials()->credentials();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->userId(), id);
  EXPECT_EQ(session->nick(), QString("lynx"));
  EXPECT_EQ(session->avatar(), QString("a1.jpg"));
  EXPECT_NE(backend.sessionByAccessToken(session->accessToken().value()), nullptr);
  flushWrites();
  auto restarted = std::make_shared<CredentialsDatabase>(preferences, secureStore);
  EXPECT_EQ(waitForTask(restarted->loadCredentials()), session);
}

TEST_F(SignInTest, NoTokenIsWrittenToAnyFileOfTheHome) {
  addAccount(true);
  signInWithPassword();
  flushWrites();
  const Credentials session = credentials()->credentials().value();

  int files = 0;
  QDirIterator each(AppPaths::home(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (each.hasNext()) {
    QFile file(each.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    ++files;
    EXPECT_FALSE(content.contains(session.accessToken()->toUtf8()))
        << file.fileName().toStdString();
    EXPECT_FALSE(content.contains(session.refreshToken()->toUtf8()))
        << file.fileName().toStdString();
  }
  EXPECT_GT(files, 0);
  EXPECT_EQ(secureStore->values.value(CredentialsDatabase::kAccessTokenEntry),
            session.accessToken());
}

struct SignInErrorCase {
  const char* name;
  std::function<void(FakeBackend&, const QString& path)> script;
  std::function<void(const std::exception_ptr&)> passwordExpectation;
  std::function<void(const std::exception_ptr&)> socialExpectation;
};

template <class E>
std::function<void(const std::exception_ptr&)> raises() {
  return [](const std::exception_ptr& error) {
    ASSERT_TRUE(error);
    EXPECT_THROW(std::rethrow_exception(error), E);
  };
}

TEST_F(SignInTest, BackEndErrorsAreMappedForEachKindOfSignIn) {
  addAccount(false);
  const std::vector<SignInErrorCase> cases = {
      {"wrong password", [](FakeBackend& b, const QString& p) { b.answerNextResultCode(p, -10); },
       raises<WrongCredentialsException>(), raises<WrongCredentialsException>()},
      {"no such account", [](FakeBackend& b, const QString& p) { b.answerNextResultCode(p, -12); },
       raises<WrongCredentialsException>(), raises<MissingUserException>()},
      {"banned", [](FakeBackend& b, const QString& p) { b.answerNextResultCode(p, -40); },
       raises<WrongCredentialsException>(), raises<WrongCredentialsException>()},
      {"unknown code", [](FakeBackend& b, const QString& p) { b.answerNextResultCode(p, -99); },
       raises<WrongCredentialsException>(), raises<WrongCredentialsException>()},
      {"server error", [](FakeBackend& b, const QString& p) { b.answerNextStatus(p, 500); },
       raises<HttpStatusException>(), raises<HttpStatusException>()},
  };
  const auto failureOf = [&](auto task) {
    try {
      finishOnVirtualTime(*clock, std::move(task));
    } catch (...) {
      return std::current_exception();
    }
    return std::exception_ptr();
  };
  for (const SignInErrorCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    testCase.script(backend, "users/loginV3");
    testCase.passwordExpectation(failureOf(getIt<LoginUseCase>()->launch("lynx", "pw")));
    testCase.script(backend, "users/loginAppleV2");
    testCase.socialExpectation(failureOf(getIt<LoginWithAppleUseCase>()->launch("apple-jwt")));
    testCase.script(backend, "users/loginGoogleV2");
    testCase.socialExpectation(failureOf(getIt<LoginWithGoogleUseCase>()->launch("gid")));
    testCase.script(backend, "users/loginFacebookV2");
    testCase.socialExpectation(failureOf(getIt<LoginWithFacebookUseCase>()->launch("fbt")));
    EXPECT_FALSE(credentials()->credentials().has_value());
  }
}

TEST_F(SignInTest, ASocialSignInIsCurrentAtOnceAndAnsweredAfterOneSecond) {
  const qint64 id = addAccount(true).id;
  std::optional<LoginUseCaseResult> result;
  auto signIn = [&]() -> QCoro::Task<> {
    result = co_await getIt<LoginWithGoogleUseCase>()->launch("gid");
  };
  QCoro::Task<> signingIn = signIn();
  ASSERT_TRUE(QTest::qWaitFor([&] { return credentials()->credentials().has_value(); }));
  EXPECT_FALSE(result);
  EXPECT_EQ(credentials()->credentials()->userId(), id);
  EXPECT_FALSE(credentials()->credentials()->isPasswordKnown());

  clock->advance(1s);
  waitForTask(std::move(signingIn));
  ASSERT_TRUE(result && result->quitter);
  EXPECT_EQ(result->quitter->cigarettesPerDay(), 12);
  EXPECT_EQ(result->quitter->currency()->code(), "EUR");
}

TEST_F(SignInTest, APhoneWithoutQuitDataGetsTheDefaultRecordDatedAtTheSignIn) {
  addAccount(false);
  const QDateTime before = clock->now();
  const LoginUseCaseResult result = signInWithPassword();
  const QDateTime after = clock->now();
  // The default record's save is not waited for by the sign-in.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return preferences->containsKey(QuitterDatabase::kPreferenceKey); }));

  EXPECT_FALSE(result.quitter);
  const std::optional<Quitter> stored = waitForTask(QuitterDatabase(preferences).loadQuitter());
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, Quitter(stored->quitDate(), 10, 5, 5.0, std::nullopt));
  EXPECT_GE(stored->quitDate(), before);
  EXPECT_LE(stored->quitDate(), after);
}

TEST_F(SignInTest, APhoneWithQuitDataKeepsThemWhenTheAccountHasNone) {
  addAccount(false);
  const Quitter own(QDateTime::fromMSecsSinceEpoch(1600000000000, Qt::UTC), 30, 25, 9.9,
                    QuitterCurrency::fromCurrencyCode("CHF"));
  waitForTask(QuitterDatabase(preferences).saveQuitter(own));
  signInWithPassword();
  flushWrites();

  EXPECT_EQ(currentQuitter(), own);
  EXPECT_EQ(waitForTask(QuitterDatabase(preferences).loadQuitter()), own);
}

TEST_F(SignInTest, TheAccountsQuitDataSavedAfterTheSignInIsNeverOverwrittenByTheDefault) {
  addAccount(true);
  const LoginUseCaseResult result =
      finishOnVirtualTime(*clock, getIt<LoginWithAppleUseCase>()->launch("apple-jwt"));
  ASSERT_TRUE(result.quitter);
  // What the sign-in screen does with the result, right away.
  waitForTask(QuitterDatabase(preferences).saveQuitter(*result.quitter));
  flushWrites();

  EXPECT_EQ(currentQuitter(), result.quitter);
  EXPECT_EQ(waitForTask(QuitterDatabase(preferences).loadQuitter()), result.quitter);
}

class ProfileReloadTest : public SignInTest {
 protected:
  void SetUp() override {
    SignInTest::SetUp();
    account = &addAccount(false);
    signInWithPassword();
    flushWrites();
  }
  FakeAccounts::Account* account = nullptr;
};

TEST_F(ProfileReloadTest, ReloadKeepsTheSessionAndTakesTheProfilesFields) {
  const Credentials before = credentials()->credentials().value();
  account->nick = "otter";
  account->avatar = std::nullopt;

  const std::optional<PrivateProfile> profile = waitForTask(getIt<UpdateUserUseCase>()->launch());

  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->nick(), QString("otter"));
  const Credentials after = credentials()->credentials().value();
  EXPECT_EQ(after, Credentials(before.userId(), QString("otter"), true, std::nullopt,
                               before.email(), before.accessToken(), before.refreshToken()));
}

TEST_F(ProfileReloadTest, AnAccountGoneOrARevokedSessionSignsOutSilently) {
  for (const qint64 code : {-12, -10}) {
    SCOPED_TRACE(code);
    if (!credentials()->credentials()) signInWithPassword();
    QSignalSpy changes(credentials().get(), &CredentialsDatabase::changed);
    backend.answerNextResultCode("users/loadPrivateProfile", code);

    EXPECT_EQ(waitForTask(getIt<UpdateUserUseCase>()->launch()), std::nullopt);
    EXPECT_FALSE(credentials()->credentials().has_value());
    EXPECT_GE(changes.count(), 1);
    flushWrites();
    EXPECT_FALSE(preferences->containsKey(CredentialsDatabase::kPreferenceKey));
    EXPECT_TRUE(secureStore->values.isEmpty());
  }
}

TEST_F(ProfileReloadTest, OtherErrorsReachTheCallerAndKeepTheSession) {
  backend.answerNextStatus("users/loadPrivateProfile", 500);
  EXPECT_THROW(waitForTask(getIt<UpdateUserUseCase>()->launch()), HttpStatusException);
  EXPECT_TRUE(credentials()->credentials().has_value());
}

TEST_F(ProfileReloadTest, ASignOutDuringTheReloadStaysASignOut) {
  backend.holdNext("users/loadPrivateProfile");
  const auto useCase = getIt<UpdateUserUseCase>();
  QCoro::Task<std::optional<PrivateProfile>> reloading = useCase->launch();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }));
  waitForTask(credentials()->removeCredentials());
  backend.releaseHeld();

  EXPECT_TRUE(waitForTask(std::move(reloading)).has_value());
  flushWrites();
  EXPECT_FALSE(credentials()->credentials().has_value());
  EXPECT_FALSE(preferences->containsKey(CredentialsDatabase::kPreferenceKey));
}

TEST_F(ProfileReloadTest, ReloadNeedsASession) {
  waitForTask(credentials()->removeCredentials());
  const int requests = backend.requests().size();
  EXPECT_THROW(waitForTask(getIt<UpdateUserUseCase>()->launch()), CredentialsMissingException);
  EXPECT_EQ(backend.requests().size(), requests);
}

TEST_F(ProfileReloadTest, AnExpiredTokenIsRenewedAndTheNewPairKeptInTheSecureStore) {
  const Credentials before = credentials()->credentials().value();
  backend.expireAccessToken(before.accessToken().value());

  ASSERT_TRUE(waitForTask(getIt<UpdateUserUseCase>()->launch()));
  flushWrites();

  const Credentials after = credentials()->credentials().value();
  EXPECT_NE(after.accessToken(), before.accessToken());
  EXPECT_NE(backend.sessionByAccessToken(after.accessToken().value()), nullptr);
  EXPECT_EQ(secureStore->values.value(CredentialsDatabase::kAccessTokenEntry), after.accessToken());
  EXPECT_EQ(secureStore->values.value(CredentialsDatabase::kRefreshTokenEntry),
            after.refreshToken());
}

TEST_F(ProfileReloadTest, ARefusedRenewalSignsOutAndTheListenersHearIt) {
  backend.expireAccessToken(credentials()->accessToken().value());
  backend.answerNextStatus("session/refresh", 401);
  QSignalSpy changes(credentials().get(), &CredentialsDatabase::changed);

  EXPECT_ANY_THROW(waitForTask(getIt<UpdateUserUseCase>()->launch()));

  EXPECT_FALSE(credentials()->credentials().has_value());
  EXPECT_EQ(changes.count(), 1);
  flushWrites();
  EXPECT_FALSE(preferences->containsKey(CredentialsDatabase::kPreferenceKey));
  EXPECT_TRUE(secureStore->values.isEmpty());
}

}  // namespace
