/*
 * Takes accounts through sign-up, sign-in, sign-out, deletion and password reminder against a fake
 * back end, using the use cases from the service registry. The tests script an endpoint's next
 * answer, run a use case to its end and then look at the account on the back end, the session in
 * the credentials database or the quit record on the phone. A recurring rule is that a failed
 * sign-out or deletion leaves the session alone, while a finished one removes it and keeps the
 * quit record.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/offline_exception.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/usecase/credentials/credentials_test_support.h"
#include "quitter/usecase/credentials/data/delete_account_api_call.h"
#include "quitter/usecase/credentials/api/private_profile.h"
#include "quitter/usecase/credentials/api/session_hooks.h"
#include "quitter/usecase/credentials/delete_account_use_case.h"
#include "quitter/usecase/credentials/email_sign_up_use_case.h"
#include "quitter/usecase/credentials/login_use_case.h"
#include "quitter/usecase/credentials/logout_use_case.h"
#include "quitter/usecase/credentials/remember_password_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_apple_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_facebook_use_case.h"
#include "quitter/usecase/credentials/sign_up_with_google_use_case.h"

namespace {

class AccountLifecycleTest : public CredentialsFeatureTest {
 protected:
  // The phone's own quit record, which every sign-up carries over and a sign-out keeps.
  const Quitter phoneQuitter{QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), 20, 12, 5,
                             std::nullopt};

  void savePhoneQuitter() { waitForTask(QuitterDatabase().saveQuitter(phoneQuitter)); }

  // Signs into an account with a password through the app's own sign-in.
  void signInWithPassword(const QString& password) {
    addPasswordAccount(password);
    finishOnVirtualTime(*clock, getIt<LoginUseCase>()->launch("lynx@example.org", password));
    ASSERT_TRUE(credentials()->credentials());
  }
};

TEST_F(AccountLifecycleTest, AnEmailSignUpCreatesTheAccountWithThePhonesQuitData) {
  savePhoneQuitter();
  const LoginUseCaseResult result = finishOnVirtualTime(
      *clock, getIt<EmailSignUpUseCase>()->launch("new@example.org", " Secret12 "));

  // The result carries no quitter for a newly created account; the data went the other way, from
  // phone to account.
  EXPECT_FALSE(result.quitter);
  const FakeAccounts::Account* created = accounts.accountByEmail("new@example.org");
  ASSERT_NE(created, nullptr);
  // Sent as typed, like at sign-in: blanks are part of the password.
  EXPECT_EQ(created->password, QString(" Secret12 "));
  // The 20 and 12 are the second and third values of phoneQuitter, which shows that the sign-up
  // sent the saved record.
  EXPECT_EQ(created->quitFields.value("pitisPacket"), QString("20"));
  EXPECT_EQ(created->quitFields.value("pitisDay"), QString("12"));
  EXPECT_EQ(backend.requestsTo("users/createV3").value(0).formValue("locale"), QString("en"));
  const std::optional<Credentials> session = credentials()->credentials();
  ASSERT_TRUE(session);
  EXPECT_EQ(session->userId(), created->id);
  EXPECT_TRUE(session->isPasswordKnown());
}

TEST_F(AccountLifecycleTest, AnEmailSignUpErrorReachesTheCallerWithoutSession) {
  // The scripted result code -42 must surface as its own exception type, and no session may be
  // left behind.
  backend.answerNextResultCode("users/createV3", -42);
  EXPECT_THROW(finishOnVirtualTime(*clock,
                                   getIt<EmailSignUpUseCase>()->launch("a@blocked.org", "Pw123456")),
               EmailDomainNotWhitelistedException);
  EXPECT_FALSE(credentials()->credentials());
}

// One way to sign up; provider is also the key under which the fake account keeps the token, so
// the two have to match exactly.
struct SocialSignUpCase {
  const char* provider;
  std::function<QCoro::Task<LoginUseCaseResult>()> signUp;
};

TEST_F(AccountLifecycleTest, SocialSignUpsOpenASessionWithoutKnownPassword) {
  // Coroutines without captures: each keeps its use case alive while it runs.
  const std::vector<SocialSignUpCase> cases{
      {"google",
       []() -> QCoro::Task<LoginUseCaseResult> {
         const auto useCase = getIt<SignUpWithGoogleUseCase>();
         co_return co_await useCase->launch("gid");
       }},
      {"facebook",
       []() -> QCoro::Task<LoginUseCaseResult> {
         const auto useCase = getIt<SignUpWithFacebookUseCase>();
         co_return co_await useCase->launch("fbt");
       }},
      {"apple",
       []() -> QCoro::Task<LoginUseCaseResult> {
         const auto useCase = getIt<SignUpWithAppleUseCase>();
         co_return co_await useCase->launch("apple-jwt", "Ada", std::nullopt);
       }},
  };
  savePhoneQuitter();
  for (const SocialSignUpCase& testCase : cases) {
    SCOPED_TRACE(testCase.provider);
    const LoginUseCaseResult result = finishOnVirtualTime(*clock, testCase.signUp());
    EXPECT_FALSE(result.quitter);
    // The accounts add up over the loop, so the newest is the last one.
    const FakeAccounts::Account& created = accounts.accounts().last();
    EXPECT_FALSE(created.socialTokens.value(testCase.provider).isEmpty());
    EXPECT_EQ(created.quitFields.value("pitisDay"), QString("12"));
    const std::optional<Credentials> session = credentials()->credentials();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->userId(), created.id);
    EXPECT_FALSE(session->isPasswordKnown());
  }
  // Apple comes last in the list and is the only case that passes a name.
  EXPECT_EQ(accounts.accounts().last().firstName, QString("Ada"));
}

TEST_F(AccountLifecycleTest, ASignOutEndsTheSessionEverywhereAndKeepsTheQuitData) {
  signInWithPassword("pw");
  savePhoneQuitter();
  // Copied before the sign-out, because afterwards the session that holds the token is gone.
  const QString token = credentials()->credentials()->accessToken().value();

  waitForTask(getIt<LogoutUseCase>()->launch(true));

  EXPECT_EQ(backend.requestsTo("session/logOut").size(), 1);
  EXPECT_EQ(backend.sessionByAccessToken(token), nullptr);
  EXPECT_FALSE(credentials()->credentials());
  // A second database over the same stores acts as an app restart: finding nothing there shows
  // that the session left the storage, not only the memory.
  auto restarted = std::make_shared<CredentialsDatabase>(preferences, secureStore);
  EXPECT_FALSE(waitForTask(restarted->loadCredentials()));
  EXPECT_EQ(currentQuitter(), phoneQuitter);
}

// Another feature's clean-up, noting whether a session was current when it ran.
class SessionNotingHooks {
 public:
  SessionNotingHooks(SessionHooks& hooks, std::shared_ptr<CredentialsDatabase> credentials)
      : m_credentials(std::move(credentials)) {
    hooks.addSignInStep(note("sign-in"));
    hooks.addSignedInProfileStep([ran = m_ran](const PrivateProfile& profile) {
      *ran << "profile of " + profile.nick().value_or("nobody");
    });
    // The after step is registered ahead of the before step, so the order seen in the tests comes
    // from the phase and not from the registration.
    hooks.addSignOutStep(SessionHooks::SignOutPhase::afterSessionRemoved, note("after"));
    hooks.addSignOutStep(SessionHooks::SignOutPhase::beforeSessionRemoved, note("before"));
  }
  const QStringList& ran() const { return *m_ran; }

 private:
  // The step shares the list and the database instead of holding this, and it asks for the session
  // when it runs, not when it is registered.
  SessionHooks::Step note(QString name) {
    return [ran = m_ran, credentials = m_credentials, name]() -> QCoro::Task<> {
      *ran << name + (credentials->credentials() ? " signed in" : " signed out");
      co_return;
    };
  }
  std::shared_ptr<CredentialsDatabase> m_credentials;
  // Shared with the registered steps, so the list outlives this object as long as a step is kept.
  // It has to exist before the constructor body runs, since note copies the pointer.
  std::shared_ptr<QStringList> m_ran = std::make_shared<QStringList>();
};

TEST_F(AccountLifecycleTest, SignInAndSignOutRunTheOtherFeaturesCleanUpAroundTheSession) {
  // Registered before the sign-in, so those steps are seen too; the list keeps growing, and the
  // second check repeats the two entries of the first.
  const SessionNotingHooks hooks(*getIt<SessionHooks>(), credentials());
  signInWithPassword("pw");
  EXPECT_EQ(hooks.ran(), (QStringList{"sign-in signed in", "profile of lynx"}));

  waitForTask(getIt<LogoutUseCase>()->launch(true));
  EXPECT_EQ(hooks.ran(), (QStringList{"sign-in signed in", "profile of lynx", "before signed in",
                                      "after signed out"}));
}

TEST_F(AccountLifecycleTest, ARefusedSignOutRunsNoCleanUp) {
  signInWithPassword("pw");
  // Registered after the sign-in, so an empty list at the end means the refused sign-out ran
  // neither phase, not even the one before the removal.
  const SessionNotingHooks hooks(*getIt<SessionHooks>(), credentials());
  backend.answerNextResultCode("session/logOut", -1);
  EXPECT_ANY_THROW(waitForTask(getIt<LogoutUseCase>()->launch(true)));
  EXPECT_TRUE(hooks.ran().isEmpty());
}

TEST_F(AccountLifecycleTest, ARefusedOrUnreachableSignOutLeavesTheSessionAsItWas) {
  const std::vector<std::pair<const char*, std::function<void()>>> failures{
      {"refused", [&] { backend.answerNextResultCode("session/logOut", -1); }},
      {"status", [&] { backend.answerNextStatus("session/logOut", 500); }},
      {"offline", [&] { backend.dropNext("session/logOut"); }},
  };
  signInWithPassword("pw");
  const std::optional<Credentials> before = credentials()->credentials();
  for (const auto& [name, fail] : failures) {
    SCOPED_TRACE(name);
    // Each function prepares the next matching request, so it has to run right before the sign-out
    // it should break. The rounds share the session of the single sign-in, which must survive each
    // of them.
    fail();
    EXPECT_ANY_THROW(waitForTask(getIt<LogoutUseCase>()->launch(true)));
    EXPECT_EQ(credentials()->credentials(), before);
  }
}

TEST_F(AccountLifecycleTest, ASignOutOfARevokedSessionStillCleansUpLocally) {
  signInWithPassword("pw");
  // The back end forgot every session of the account: the refresh fails too.
  backend.sessions().clear();

  // Unlike a refusal, a session the back end no longer knows must not stop the sign-out, or the
  // phone would stay tied to it.
  waitForTask(getIt<LogoutUseCase>()->launch(true));

  EXPECT_FALSE(credentials()->credentials());
  auto restarted = std::make_shared<CredentialsDatabase>(preferences, secureStore);
  EXPECT_FALSE(waitForTask(restarted->loadCredentials()));
}

TEST_F(AccountLifecycleTest, DeletionAsksForThePasswordAndSendsItAsTyped) {
  // The blanks around the password matter: "pw" without them has to count as wrong further down,
  // which shows that nothing trims the stored or the sent one.
  signInWithPassword(" pw ");
  savePhoneQuitter();

  // Without a password the deletion stops by asking for one, and the session stays open for the
  // next attempt.
  EXPECT_THROW(finishOnVirtualTime(*clock, getIt<DeleteAccountUseCase>()->launch(std::nullopt)),
               PasswordNeededException);
  EXPECT_TRUE(credentials()->credentials());
  // A wrong password asks again.
  EXPECT_THROW(finishOnVirtualTime(*clock, getIt<DeleteAccountUseCase>()->launch("pw")),
               PasswordNeededException);
  EXPECT_EQ(accounts.accounts().size(), 1);

  finishOnVirtualTime(*clock, getIt<DeleteAccountUseCase>()->launch(" pw "));

  EXPECT_TRUE(accounts.accounts().isEmpty());
  EXPECT_FALSE(credentials()->credentials());
  // The session died with the account: nothing asks the back end to end it.
  EXPECT_TRUE(backend.requestsTo("session/logOut").isEmpty());
  EXPECT_EQ(currentQuitter(), phoneQuitter);
}

TEST_F(AccountLifecycleTest, DeletionWithoutPasswordOnASocialAccountDeletesAtOnce) {
  finishOnVirtualTime(*clock, getIt<SignUpWithGoogleUseCase>()->launch("gid"));
  ASSERT_TRUE(credentials()->credentials());

  // The session came from a social sign-up and has no known password, so nullopt is enough here,
  // while the password account above is asked for one.
  finishOnVirtualTime(*clock, getIt<DeleteAccountUseCase>()->launch(std::nullopt));

  EXPECT_TRUE(accounts.accounts().isEmpty());
  EXPECT_FALSE(credentials()->credentials());
}

TEST_F(AccountLifecycleTest, DeletionOfflinePassesTheOfflineErrorAndKeepsTheSession) {
  signInWithPassword("pw");
  // A lost request must not look like a wrong password: the caller gets OfflineException, and both
  // account and session remain.
  backend.dropNext("users/disable");

  EXPECT_THROW(finishOnVirtualTime(*clock, getIt<DeleteAccountUseCase>()->launch("pw")),
               OfflineException);
  EXPECT_TRUE(credentials()->credentials());
  EXPECT_EQ(accounts.accounts().size(), 1);
}

TEST_F(AccountLifecycleTest, ThePasswordReminderSendsTheTrimmedAddressAndPassesErrors) {
  // The address is trimmed, unlike the passwords above, which go out with their blanks.
  finishOnVirtualTime(*clock, getIt<RememberPasswordUseCase>()->launch("  lynx@example.org "));
  EXPECT_EQ(backend.requestsTo("users/recover").value(0).formValue("email"),
            QString("lynx@example.org"));

  backend.answerNextResultCode("users/recover", -22);
  EXPECT_THROW(
      finishOnVirtualTime(*clock, getIt<RememberPasswordUseCase>()->launch("nobody@example.org")),
      UnknownUserException);
}

}  // namespace
