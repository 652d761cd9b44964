#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <functional>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/utils/dart_json.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/credentials/data/delete_account_api_call.h"
#include "quitter/usecase/credentials/data/email_sign_up_api_call.h"
#include "quitter/usecase/credentials/data/login_with_apple_api_call.h"
#include "quitter/usecase/credentials/data/login_with_facebook_api_call.h"
#include "quitter/usecase/credentials/data/login_with_google_api_call.h"
#include "quitter/usecase/credentials/data/logout_api_call.h"
#include "quitter/usecase/credentials/data/password_login_api_call.h"
#include "quitter/usecase/credentials/data/remember_password_api_call.h"
#include "quitter/usecase/credentials/data/sign_up_with_apple_api_call.h"
#include "quitter/usecase/credentials/data/sign_up_with_facebook_api_call.h"
#include "quitter/usecase/credentials/data/sign_up_with_google_api_call.h"
#include "testing/common/backend_test.h"
#include "testing/fake_accounts.h"
#include "testing/wait_for_task.h"

namespace {

const QString kRequestsSalt = "test-salt";

QString md5Of(const QString& text) {
  return QString::fromLatin1(
      QCryptographicHash::hash((text + kRequestsSalt).toUtf8(), QCryptographicHash::Md5).toHex());
}

// The request's own fields, in the order sent (the client's common fields left out).
FakeBackend::Pairs ownFields(const FakeBackend::Request& request) {
  FakeBackend::Pairs own;
  for (const auto& pair : request.form) {
    if (pair.first != "os" && pair.first != "app" && pair.first != "t") own << pair;
  }
  return own;
}

class AccountRequestsTest : public BackendTest {
 public:
  std::shared_ptr<VelmoraApiClient> client() {
    return std::make_shared<VelmoraApiClient>(settings());
  }
  Md5Util md5{kRequestsSalt};
  const Quitter quitter{QDateTime::fromMSecsSinceEpoch(1700000000000, Qt::UTC), 20, 12, 5,
                        std::nullopt};

 protected:
  // The session of an account that the back end knows.
  void signInAs(const FakeAccounts::Account& account) {
    const FakeBackend::Session created = signIn();
    backend.sessionByAccessToken(created.accessToken)->userId = account.id;
  }

  FakeAccounts accounts{backend, kRequestsSalt};
};

struct AccountRequestCase {
  const char* path;
  std::function<QCoro::Task<AuthenticatedSessionResponse>(AccountRequestsTest&)> send;
  FakeBackend::Pairs fields;
};

TEST_F(AccountRequestsTest, SessionRequestsSendTheirFieldsInOrderAndReadTheReply) {
  const FakeBackend::Pairs quitFields = {{"lastPiti", "1700000000000"},
                                         {"pitisDay", "12"},
                                         {"pitisPacket", "20"},
                                         {"pricePacket", "5.0"},
                                         {"currency", "USD"}};
  const std::vector<AccountRequestCase> cases = {
      {"users/createV3",
       [](AccountRequestsTest& t) {
         return EmailSignUpApiCall(t.client(), t.md5)
             .launch("new@example.org", "s3cret", "de", "udid-1", "Pixel", t.quitter);
       },
       FakeBackend::Pairs{{"password", "s3cret"},
                          {"email", "new@example.org"},
                          {"locale", "de"},
                          {"soma", "udid-1"},
                          {"deviceName", "Pixel"},
                          {"MD5", md5Of("new@example.orgs3cretde")}} +
           quitFields},
      {"users/createGoogleV2",
       [](AccountRequestsTest& t) {
         return SignUpWithGoogleApiCall(t.client(), t.md5)
             .launch("google-id", "fr", "udid-1", "Pixel", t.quitter);
       },
       FakeBackend::Pairs{{"id_token", "google-id"},
                          {"locale", "fr"},
                          {"MD5", md5Of("google-id")},
                          {"soma", "udid-1"},
                          {"deviceName", "Pixel"}} +
           quitFields},
      {"users/createFacebookV2",
       [](AccountRequestsTest& t) {
         return SignUpWithFacebookApiCall(t.client(), t.md5)
             .launch("fb-token", "fr", "udid-1", "Pixel", std::nullopt);
       },
       FakeBackend::Pairs{{"access_token", "fb-token"},
                          {"locale", "fr"},
                          {"MD5", md5Of("fb-token")},
                          {"soma", "udid-1"},
                          {"deviceName", "Pixel"}}},
      {"users/createAppleV2",
       [](AccountRequestsTest& t) {
         return SignUpWithAppleApiCall(t.client())
             .launch("apple-jwt", std::nullopt, QString("Lin"), "en", "udid-1", "iPhone",
                     std::nullopt);
       },
       FakeBackend::Pairs{{"locale", "en"},
                          {"jwt", "apple-jwt"},
                          {"soma", "udid-1"},
                          {"deviceName", "iPhone"},
                          {"familyName", "Lin"}}},
  };
  for (const AccountRequestCase& testCase : cases) {
    SCOPED_TRACE(testCase.path);
    backend.clearRequests();
    const AuthenticatedSessionResponse response = waitForTask(testCase.send(*this));

    ASSERT_EQ(backend.requestsTo(testCase.path).size(), 1);
    EXPECT_EQ(ownFields(backend.requestsTo(testCase.path).first()), testCase.fields);
    EXPECT_NE(backend.sessionByAccessToken(response.tokens.accessToken.value()), nullptr);
    EXPECT_EQ(accounts.account(response.profile.id())->id, response.profile.id());
  }
}

TEST_F(AccountRequestsTest, SignInsSendTheirFieldsInOrder) {
  FakeAccounts::Account account;
  account.nick = "lynx";
  account.password = "pw";
  account.socialTokens = {{"apple", "apple-jwt"}, {"google", "gid"}, {"facebook", "fbt"}};
  const qint64 id = accounts.addAccount(account).id;
  const std::vector<AccountRequestCase> cases = {
      {"users/loginV3",
       [](AccountRequestsTest& t) {
         return PasswordLoginApiCall(t.client()).launch("  lynx ", "pw", "Pixel", "udid-1");
       },
       {{"nick", "lynx"}, {"password", "pw"}, {"deviceName", "Pixel"}, {"soma", "udid-1"}}},
      {"users/loginAppleV2",
       [](AccountRequestsTest& t) {
         return LoginWithAppleApiCall(t.client()).launch("apple-jwt", "Pixel", "udid-1");
       },
       {{"jwt", "apple-jwt"}, {"deviceName", "Pixel"}, {"soma", "udid-1"}}},
      {"users/loginGoogleV2",
       [](AccountRequestsTest& t) {
         return LoginWithGoogleApiCall(t.client(), t.md5).launch("gid", "Pixel", "udid-1");
       },
       {{"id_token", "gid"}, {"MD5", md5Of("gid")}, {"deviceName", "Pixel"}, {"soma", "udid-1"}}},
      {"users/loginFacebookV2",
       [](AccountRequestsTest& t) {
         return LoginWithFacebookApiCall(t.client(), t.md5).launch("fbt", "Pixel", "udid-1");
       },
       {{"access_token", "fbt"},
        {"MD5", md5Of("fbt")},
        {"deviceName", "Pixel"},
        {"soma", "udid-1"}}},
  };
  for (const AccountRequestCase& testCase : cases) {
    SCOPED_TRACE(testCase.path);
    const AuthenticatedSessionResponse response = waitForTask(testCase.send(*this));
    EXPECT_EQ(ownFields(backend.requestsTo(testCase.path).value(0)), testCase.fields);
    EXPECT_EQ(response.profile.id(), id);
  }
}

TEST_F(AccountRequestsTest, TypedErrorsAndUnreadableRepliesReachTheCaller) {
  EXPECT_THROW(waitForTask(PasswordLoginApiCall(client()).launch("nobody", "pw", "P", "u")),
               UnknownUserException);
  EXPECT_THROW(waitForTask(LoginWithGoogleApiCall(client(), md5).launch("unknown", "P", "u")),
               MissingUserException);
  backend.answerNext("users/loginAppleV2", FakeBackend::Reply{200, R"({"profile":{}})", {}});
  EXPECT_THROW(waitForTask(LoginWithAppleApiCall(client()).launch("jwt", "P", "u")),
               DartJsonException);
}

TEST_F(AccountRequestsTest, RecoverSendsTheTrimmedAddressWithItsDigest) {
  waitForTask(RememberPasswordApiCall(client(), md5).launch(" lynx@example.org ", "es"));
  EXPECT_EQ(
      ownFields(backend.requestsTo("users/recover").value(0)),
      (FakeBackend::Pairs{
          {"email", "lynx@example.org"}, {"locale", "es"}, {"MD5", md5Of("lynx@example.orges")}}));
}

TEST_F(AccountRequestsTest, DeletionAsksForThePasswordWhenTheReplyIsBlank) {
  FakeAccounts::Account account;
  account.email = "lynx@example.org";
  account.password = "pw";
  signInAs(accounts.addAccount(account));

  EXPECT_THROW(waitForTask(DeleteAccountApiCall(client()).launch()), PasswordNeededException);
  EXPECT_EQ(accounts.accounts().size(), 1);
  EXPECT_THROW(waitForTask(DeleteAccountApiCall(client()).launch(QString("wrong"))),
               WrongCredentialsException);
  waitForTask(DeleteAccountApiCall(client()).launch(QString("pw")));
  EXPECT_TRUE(accounts.accounts().isEmpty());
  EXPECT_EQ(backend.requestsTo("users/disable").last().formValue("password"), QString("pw"));
}

TEST_F(AccountRequestsTest, AnAccountWithoutPasswordIsDeletedAtTheFirstAsk) {
  FakeAccounts::Account account;
  account.socialTokens = {{"google", "gid"}};
  signInAs(accounts.addAccount(account));

  waitForTask(DeleteAccountApiCall(client()).launch());
  EXPECT_TRUE(accounts.accounts().isEmpty());
  EXPECT_TRUE(backend.requestsTo("users/disable").isEmpty());
}

TEST_F(AccountRequestsTest, LogoutEndsThisSessionOnly) {
  FakeAccounts::Account account;
  account.nick = "lynx";
  signInAs(accounts.addAccount(account));
  const FakeBackend::Session other = backend.addSession("Other phone");

  waitForTask(LogoutApiCall(client()).launch());

  ASSERT_EQ(backend.sessions().size(), 1);
  EXPECT_EQ(backend.sessions().first().jwtId, other.jwtId);
}

}  // namespace
