/*
 * Runs VelmoraApiClient against real loopback servers: a test scripts the next reply, drives the
 * coroutine to its end with waitForTask, then checks the outcome and the requests the server
 * recorded. The fixture's `backend` plays the usual back end, while ClosingHttpServer and
 * StreamingHttpServer serve the tests that need raw bytes, TLS, closed connections or slow bodies.
 * The tokens live in `session`, which the clients read whichever instance sends, so tests that
 * need other limits build a second client beside the fixture's own. Replies must be scripted
 * before the call that consumes them, and the request record must be cleared between rounds that
 * count requests.
 */
#include "common/infrastructure/http/velmora_api_client.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QRandomGenerator>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/token_refresh_state.h"
#include "platform/package_info.h"
#include "testing/closing_http_server.h"
#include "testing/common/backend_test.h"
#include "testing/followed_task.h"
#include "testing/log_capture.h"
#include "testing/streaming_http_server.h"
#include "testing/test_certificate.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// An address where nothing listens.
QString deadBaseAddress() {
  // Port 0 lets the system pick a free port. It has to be read before close(), because a
  // QTcpServer that is not listening reports port 0.
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  const quint16 port = server.serverPort();
  server.close();
  return QStringLiteral("http://127.0.0.1:%1/velmora-server").arg(port);
}

// Runs the call and returns the status of the HttpStatusException it raised, or 0 when it returned
// normally. Other exceptions pass through and fail the test, so comparing with 401 also proves
// that the failure was neither an offline nor a result-code one.
int statusOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const HttpStatusException& e) {
    return e.statusCode();
  }
  return 0;
}

// The base part is constructed before `client`, so settings() can be called in the initialiser.
// The client gets its settings at that moment; a test that wants other time-outs or limits copies
// settings(), changes the copy and builds its own client.
class VelmoraApiClientTest : public BackendTest {
 protected:
  VelmoraApiClient client{settings()};
};

// --- request shape -------------------------------------------------------------------------

TEST_F(VelmoraApiClientTest, GetSendsCallerParametersFirstThenCommonOnesInTheQuery) {
  signIn();
  // A named map selects the overload that takes a reference, so the common parameters are written
  // into this very object.
  RequestParameters parameters{{"nick", "anna"}};
  waitForTask(client.doGet("ping", parameters));

  // value(0) yields a default-constructed request when none arrived, so a missing request shows up
  // as failed comparisons instead of an out-of-range access.
  const auto request = backend.requestsTo("ping").value(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.queryKeys(), (QList<QString>{"nick", "os", "app", "t"}));
  EXPECT_EQ(request.queryValue("nick"), "anna");
  EXPECT_EQ(request.queryValue("os"), "i");
  EXPECT_EQ(request.queryValue("t"), "f");
  EXPECT_TRUE(request.body.isEmpty());
}

// The same parameters in the same order as for a GET, but carried in the body: the query has to
// stay empty, or the values would be sent twice.
TEST_F(VelmoraApiClientTest, PostSendsTheSameFourAsFormBodyAndNoQuery) {
  const auto signedIn = signIn();
  RequestParameters parameters{{"jwtId", "jwt-x"}};
  waitForTask(client.doPost("session/logOutById", parameters));

  const auto request = backend.requestsTo("session/logOutById").value(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_TRUE(request.query.isEmpty());
  EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.formKeys(), (QList<QString>{"jwtId", "os", "app", "t"}));
  EXPECT_EQ(request.formValue("jwtId"), "jwt-x");
  EXPECT_EQ(request.header("Authorization"), "Bearer " + signedIn.accessToken.toUtf8());
}

// A common parameter wins over the caller's value but keeps the caller's position: {os=a, q=1}
// becomes {os=i, q=1, app, t}. The additions remain visible in the caller's map after the call.
TEST_F(VelmoraApiClientTest, CommonParametersOverwriteTheCallersInPlaceAndStayInTheMap) {
  signIn();
  RequestParameters parameters{{"os", "a"}, {"q", "1"}};
  waitForTask(client.doGet("ping", parameters));

  // The expected value of "app" is taken from the map itself, since this test is about order and
  // replacement; the value is pinned down by the next test.
  EXPECT_EQ(parameters.entries(),
            (QList<RequestParameters::Entry>{{"os", "i"}, {"q", "1"}, {"app", *parameters.value("app")},
                                            {"t", "f"}}));
  EXPECT_EQ(backend.requestsTo("ping").value(0).queryKeys(),
            (QList<QString>{"os", "q", "app", "t"}));
}

TEST_F(VelmoraApiClientTest, AppCarriesTheBuildNumberNotTheVersionName) {
  signIn();
  const PackageInfo info = waitForTask(PackageInfo::fromPlatform());
  // With equal values the last check could not tell which of the two was sent, so the test stops
  // here in that case.
  ASSERT_NE(info.buildNumber, info.version);
  waitForTask(client.doGet("ping"));
  EXPECT_EQ(backend.requestsTo("ping").value(0).queryValue("app"), info.buildNumber);
}

TEST_F(VelmoraApiClientTest, ValuesWithReservedCharactersArriveUnchanged) {
  signIn();
  // Each value breaks if it is not escaped: a bare "+" reads as a space in a form, "&" and "="
  // would split the pair, "%" would start an escape, and "#" would end the query. The non-ASCII
  // one checks the UTF-8 round trip.
  const QList<QString> values{"a+b", "x&y=z", "two words", "50%", "Zoë ✓", "#hash?"};
  for (const QString& value : values) {
    backend.clearRequests();
    waitForTask(client.doGet("ping", {{"v", value}}));
    waitForTask(client.doPost("session/logOutById", {{"jwtId", value}}));
    EXPECT_EQ(backend.requestsTo("ping").value(0).queryValue("v"), value);
    EXPECT_EQ(backend.requestsTo("session/logOutById").value(0).formValue("jwtId"), value);
  }
}

// The header needs both a session and the caller's consent. The three cases show that removing
// either of the two is enough to leave it out.
TEST_F(VelmoraApiClientTest, BearerHeaderOnlyWithCredentialsAndASession) {
  struct Case {
    bool signedIn;
    bool addCredentials;
    bool expectBearer;
  };
  for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    backend.clearRequests();
    // Clears the tokens that an earlier case left behind; otherwise the case without a session
    // would still run with one.
    session->setTokens(std::nullopt, std::nullopt);
    if (c.signedIn) signIn();
    waitForTask(client.doGet("healthcheck", {}, c.addCredentials));
    const auto header = backend.requestsTo("healthcheck").value(0).header("Authorization");
    EXPECT_EQ(header.has_value(), c.expectBearer) << c.signedIn << c.addCredentials;
    if (c.expectBearer) {
      EXPECT_EQ(*header, "Bearer " + session->accessToken()->toUtf8());
    }
  }
}

// buildUri is static and opens no connection, so this suite does without the backend fixture.
TEST(VelmoraApiClientBuildUri, MergesParametersIntoTheAddressQuery) {
  struct Case {
    QString url;
    RequestParameters parameters;
    QString expected;
  };
  // A given key replaces the value where it stands, so ?a=1&c=3 with a=9 gives ?a=9&c=3, while a
  // new key goes to the end. An escape already in the address stays as it is (%2B is neither
  // decoded nor escaped twice), and the fragment stays behind the query.
  const QList<Case> cases{
      {"https://h/p", {}, "https://h/p"},
      {"https://h/p", {{"a", "1"}, {"b", "2"}}, "https://h/p?a=1&b=2"},
      {"https://h/p?a=1&c=3", {{"b", "2"}}, "https://h/p?a=1&c=3&b=2"},
      {"https://h/p?a=1&c=3", {{"a", "9"}}, "https://h/p?a=9&c=3"},
      {"https://h/p?x=a%2Bb", {}, "https://h/p?x=a%2Bb"},
      {"https://h/p#top", {{"a", "b c"}}, "https://h/p?a=b%20c#top"},
  };
  // FullyEncoded is needed for the comparison: QUrl's default form shows some escapes decoded, so
  // "b%20c" would read as "b c".
  for (const Case& c : cases) {
    EXPECT_EQ(VelmoraApiClient::buildUri(c.url, c.parameters).toString(QUrl::FullyEncoded),
              c.expected)
        << c.url.toStdString();
  }
}

// Replacement also reaches into the query written in the path: nick=old becomes nick=new in second
// place, and the common parameters follow behind.
TEST_F(VelmoraApiClientTest, PathWithItsOwnQueryKeepsItAndGivenKeysReplaceIt) {
  signIn();
  waitForTask(client.doGet("ping?keep=1&nick=old", {{"nick", "new"}}));
  const auto request = backend.requestsTo("ping").value(0);
  EXPECT_EQ(request.queryKeys(), (QList<QString>{"keep", "nick", "os", "app", "t"}));
  EXPECT_EQ(request.queryValue("nick"), "new");
}

// --- replies ----------------------------------------------------------------------------------

TEST_F(VelmoraApiClientTest, ResultCodesInTheBodyBecomeTypedFailures) {
  signIn();
  struct Case {
    QByteArray body;
    std::function<bool(const std::exception_ptr&)> expected;
  };
  // Builds a predicate for one exception type. The argument serves only to name the type through
  // decltype. The predicate rethrows the captured failure and reports whether it is that type or
  // one derived from it; a null pointer, meaning the call succeeded, gives false, and the check
  // before rethrowing is required because rethrowing null is undefined.
  auto isA = [](auto tag) {
    using Expected = decltype(tag);
    return [](const std::exception_ptr& failure) {
      try {
        if (failure) std::rethrow_exception(failure);
      } catch (const Expected&) {
        return true;
      } catch (...) {
      }
      return false;
    };
  };
  // White space around the number does not hide a result code: " -10\n" and "-5\r\n" are still
  // recognised. A number without a type of its own, here 7, ends as UnknownApiException and not as
  // a normal reply.
  const QList<Case> cases{
      {" -10\n", isA(WrongCredentialsException())},
      {"7", isA(UnknownApiException())},
      {"-5\r\n", isA(MissingParamException())},
      {"-44", isA(UserHasNoNickException())},
  };
  for (const Case& c : cases) {
    // The status is 200 in each case, so the body alone causes the failure.
    backend.answerNext("ping", {200, c.body, {}});
    std::exception_ptr failure;
    try {
      waitForTask(client.doGet("ping"));
    } catch (...) {
      failure = std::current_exception();
    }
    EXPECT_TRUE(c.expected(failure)) << c.body.toStdString();
  }
}

// Just a bare non-zero integer counts as a result code. A 0 is returned as text, and so are -10
// inside quotes or JSON and the fraction 1.5.
TEST_F(VelmoraApiClientTest, ZeroAndOtherBodiesAreReturnedAsText) {
  signIn();
  for (const QByteArray& body : QList<QByteArray>{"0", "{\"code\":-10}", "\"-10\"", "1.5", "",
                                                  "Grüße"}) {
    backend.answerNext("ping", {200, body, {}});
    // The expected text is decoded as UTF-8, which is what keeps "Grüße" intact.
    EXPECT_EQ(waitForTask(client.doGet("ping")), QString::fromUtf8(body));
  }
}

TEST_F(VelmoraApiClientTest, TheModeratorsTextRepliesAreNeverReadAsResultCodes) {
  signIn();
  // For these two paths a reply of digits is the wanted text, so 123456 must not turn into
  // UnknownApiException, and the line break is handed on untouched.
  for (const QString path : {"admin/autogenerateNewPassword", "admin/resetfcm"}) {
    backend.answerNext(path, {200, "123456\n", {}});
    EXPECT_EQ(waitForTask(client.doGet(path)), "123456\n") << path.toStdString();
    // The exception covers the result code alone; a bad status still fails the call.
    backend.answerNextStatus(path, 403);
    EXPECT_EQ(statusOf([&] { waitForTask(client.doGet(path)); }), 403) << path.toStdString();
  }
  // The exemption belongs to the two paths and not to the "admin/" prefix: another admin path
  // still has its body read as a result code.
  backend.answerNext("admin/cache", {200, "-10", {}});
  EXPECT_THROW(waitForTask(client.doGet("admin/cache")), ApiException);
}

TEST_F(VelmoraApiClientTest, StatusOutside2xxFailsWithThatStatus) {
  signIn();
  for (int status : {400, 403, 404, 500, 503}) {
    backend.answerNextStatus("ping", status);
    EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), status);
  }
  // Success is the 2xx range and not 200 alone.
  for (int status : {201, 204}) {
    backend.answerNextStatus("ping", status);
    EXPECT_NO_THROW(waitForTask(client.doGet("ping"))) << status;
  }
}

// The status is checked before the body. Read the other way round, this reply would surface as
// WrongCredentialsException and hide the server's 500.
TEST_F(VelmoraApiClientTest, ResultCodeOfAnErrorStatusIsNotRead) {
  signIn();
  backend.answerNext("ping", {500, "-10", {}});
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), 500);
}

// --- the session refresh ------------------------------------------------------------------

TEST_F(VelmoraApiClientTest, ExpiredTokenIsRefreshedOnceAndTheRequestRetriedWithTheNewOne) {
  const auto signedIn = signIn();
  // Expires the token on the server side; the session still holds it, so the client learns of the
  // expiry from the 401 and from nothing else.
  backend.expireAccessToken(signedIn.accessToken);

  EXPECT_EQ(waitForTask(client.doGet("ping")), "pong");

  const auto refresh = backend.requestsTo("session/refresh");
  ASSERT_EQ(refresh.size(), 1);
  EXPECT_EQ(refresh[0].method, "POST");
  // The exchange carries the refresh token in a header of its own. It goes without the expired
  // bearer token, without the common parameters and without a body, so it differs in shape from an
  // ordinary post.
  EXPECT_EQ(refresh[0].header("X-Refresh-Token"), signedIn.refreshToken.toUtf8());
  EXPECT_FALSE(refresh[0].header("Authorization"));
  EXPECT_FALSE(refresh[0].header("Content-Type"));
  EXPECT_TRUE(refresh[0].query.isEmpty());
  EXPECT_TRUE(refresh[0].body.isEmpty());

  ASSERT_EQ(session->savedPairs.size(), 1);
  const auto stored = backend.sessions().value(0);
  // The stored pair must be the one the server now holds. Keeping the old refresh token beside the
  // new access token would break the next exchange.
  EXPECT_EQ(session->savedPairs[0], qMakePair(stored.accessToken, stored.refreshToken));
  const auto pings = backend.requestsTo("ping");
  ASSERT_EQ(pings.size(), 2);
  EXPECT_EQ(pings[1].header("Authorization"), "Bearer " + stored.accessToken.toUtf8());
  // The request is built anew for the retry, yet the common parameters appear once each: they
  // replace their earlier values and do not pile up.
  EXPECT_EQ(pings[1].queryKeys(), (QList<QString>{"os", "app", "t"}));
}

// Counts the coroutines queued on the refresh lock, which is shared through the registry by the
// clients of the process. Tests wait on this number to know that requests really are queued, which
// a fixed delay could not guarantee.
std::size_t refreshWaiters() {
  return ServiceRegistry::instance().getOrRegister<TokenRefreshState>()->lock.waiting();
}

TEST_F(VelmoraApiClientTest, ConcurrentUnauthorisedRequestsShareOneRefresh) {
  const auto signedIn = signIn();
  backend.expireAccessToken(signedIn.accessToken);
  // Holding the refresh keeps the exchange open until the second request has been refused as well.
  // Without it the exchange might finish first, and the test would no longer cover waiting.
  backend.holdNext("session/refresh");

  auto first = client.doGet("ping");
  auto second = client.doGet("session/list");
  // One exchange is under way and the other request waits for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1 && refreshWaiters() == 1; }));
  backend.releaseHeld();
  EXPECT_EQ(waitForTask(std::move(first)), "pong");
  EXPECT_NO_THROW(waitForTask(std::move(second)));

  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);
  const QByteArray bearer = "Bearer " + backend.sessions().value(0).accessToken.toUtf8();
  // Index 0 is the refused attempt and index 1 the retry, which has to carry the token from the
  // shared exchange.
  EXPECT_EQ(backend.requestsTo("ping").value(1).header("Authorization"), bearer);
  EXPECT_EQ(backend.requestsTo("session/list").value(1).header("Authorization"), bearer);
}

// A failed exchange is shared just like a successful one. If waiters took over the lock and tried
// for themselves, 20 refused requests could lead to 20 refreshes in a row against a server that
// has just dropped the first.
TEST_F(VelmoraApiClientTest, WaitersOnADroppedRefreshShareItsFailureAndStaySignedIn) {
  const auto signedIn = signIn();
  backend.expireAccessToken(signedIn.accessToken);
  backend.holdNext("session/refresh");
  std::vector<QCoro::Task<QString>> requests;
  // A task starts running when it is created, so the 20 requests are under way together; the
  // vector keeps them until they are awaited below.
  for (int i = 0; i < 20; ++i) requests.push_back(client.doGet("ping"));
  // One of the 20 requests makes the held exchange, and the other 19 wait on the lock.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1 && refreshWaiters() == 19; }));
  backend.dropHeld();

  for (auto& request : requests) EXPECT_THROW(waitForTask(std::move(request)), OfflineException);
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);
  // Still 20 pings, so no request was retried after the failed exchange.
  EXPECT_EQ(backend.requestsTo("ping").size(), 20);
  // A dropped connection says nothing about whether the refresh token is valid, so the session
  // must survive it unchanged.
  EXPECT_EQ(session->accessToken(), signedIn.accessToken);
  EXPECT_EQ(session->refreshToken(), signedIn.refreshToken);
  EXPECT_EQ(session->removeCount, 0);
}

// Nothing is held here, so the exchange may end before some of the 401 replies arrive. Those late
// requests must notice that the token has changed and skip the exchange. The order differs from
// run to run, hence the 15 rounds.
TEST_F(VelmoraApiClientTest, ConcurrentRequestsWithAPromptRefreshSendOneAndAllSucceed) {
  for (int round = 0; round < 15; ++round) {
    backend.clearRequests();
    // Signs in again in each round, so that the token expired next is the current one.
    const auto signedIn = signIn();
    backend.expireAccessToken(signedIn.accessToken);
    std::vector<QCoro::Task<QString>> requests;
    for (int i = 0; i < 20; ++i) requests.push_back(client.doGet(i % 2 ? "ping" : "session/list"));
    for (auto& request : requests) EXPECT_NO_THROW(waitForTask(std::move(request))) << round;
    EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1) << round;
  }
}

// The client compares the token a request was sent with to the one now in the session. If they
// differ, a refresh has already happened and a plain retry is enough.
TEST_F(VelmoraApiClientTest, A401ForATokenAlreadyReplacedIsSentAgainWithoutAnExchange) {
  const auto signedIn = signIn();
  backend.expireAccessToken(signedIn.accessToken);
  // Keeps back the answer to a request that left with the old token, so that the ping below can
  // complete the exchange in the meantime.
  backend.holdNext("session/list");
  auto late = client.doGet("session/list");
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }));
  EXPECT_EQ(waitForTask(client.doGet("ping")), "pong");
  // Refused for the old token after the new pair was stored: another exchange would rotate
  // the tokens again under the requests that are using the new ones.
  backend.releaseHeld();
  EXPECT_NO_THROW(waitForTask(std::move(late)));
  // The one exchange is the ping's; the late request adds none.
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);
  EXPECT_EQ(backend.requestsTo("session/list").value(1).header("Authorization"),
            "Bearer " + session->accessToken()->toUtf8());
}

// The counterpart of the test above: the second 401 concerns the token that is current, so the
// earlier success must not suppress a new exchange. A flag such as "already refreshed" would fail
// here.
TEST_F(VelmoraApiClientTest, A401AfterNewTokensWereStoredAsksForItsOwnExchange) {
  const auto signedIn = signIn();
  backend.expireAccessToken(signedIn.accessToken);
  waitForTask(client.doGet("ping"));
  backend.expireAccessToken(*session->accessToken());
  waitForTask(client.doGet("ping"));
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 2);
  EXPECT_EQ(session->savedPairs.size(), 2);
}

TEST_F(VelmoraApiClientTest, RetryAnswered401FailsWithoutASecondExchange) {
  signIn();
  // Two refusals are scripted, one for the first attempt and one for the retry. The exchange
  // between them succeeds, so stopping after the retry is what prevents an endless cycle of
  // refreshing and resending.
  backend.answerNextStatus("ping", 401);
  backend.answerNextStatus("ping", 401);
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), 401);
  EXPECT_EQ(backend.requestsTo("ping").size(), 2);
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);
}

// A 401 to the refresh itself means that the refresh token is refused. The session is removed once
// and the request is not retried, because there is no token left to retry with; the caller sees
// the 401.
TEST_F(VelmoraApiClientTest, RefreshAnswered401SignsOutLocallyAndTheRequestFails401) {
  const auto signedIn = signIn();
  backend.expireAccessToken(signedIn.accessToken);
  backend.answerNextStatus("session/refresh", 401);
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), 401);
  EXPECT_EQ(session->removeCount, 1);
  EXPECT_FALSE(session->accessToken());
  EXPECT_EQ(backend.requestsTo("ping").size(), 1);
}

// A 500 to the refresh is treated unlike a 401 or a dropped connection: the session stays, and the
// request is still sent a second time with the old token. The 401 the caller gets is the answer to
// that second attempt.
TEST_F(VelmoraApiClientTest, RefreshAnswered500StoresNothingAndRetriesWithTheOldToken) {
  const auto signedIn = signIn();
  backend.expireAccessToken(signedIn.accessToken);
  backend.answerNextStatus("session/refresh", 500);
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), 401);
  EXPECT_TRUE(session->savedPairs.isEmpty());
  EXPECT_EQ(session->removeCount, 0);
  EXPECT_EQ(session->accessToken(), signedIn.accessToken);
  const auto pings = backend.requestsTo("ping");
  ASSERT_EQ(pings.size(), 2);
  EXPECT_EQ(pings[1].header("Authorization"), "Bearer " + signedIn.accessToken.toUtf8());
}

// addCredentials governs the header and not the refresh: a 401 still starts the exchange while a
// session exists, and the retry leaves the token out again.
TEST_F(VelmoraApiClientTest, RequestWithoutCredentialsStillTriggersTheExchangeAndRetriesBare) {
  signIn();
  backend.answerNextStatus("healthcheck", 401);
  EXPECT_EQ(waitForTask(client.doGet("healthcheck", {}, false)), "OK");
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);
  const auto checks = backend.requestsTo("healthcheck");
  ASSERT_EQ(checks.size(), 2);
  EXPECT_FALSE(checks[1].header("Authorization"));
}

TEST_F(VelmoraApiClientTest, NoSessionMeansNoExchangeAndA401Failure) {
  backend.answerNextStatus("healthcheck", 401);
  // The second scripted 401 would answer a retry, so a wrongly repeated request could not end in
  // success.
  backend.answerNextStatus("healthcheck", 401);
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("healthcheck", {}, false)); }), 401);
  EXPECT_TRUE(backend.requestsTo("session/refresh").isEmpty());
  // No reply is scripted for the ping; the backend refuses it because it carries no token. With no
  // session to refresh, it is sent once and not repeated.
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), 401);
  EXPECT_EQ(backend.requestsTo("ping").size(), 1);
}

// An exchange that cannot produce a complete pair ends as OfflineException. Half a pair, as in the
// reply holding just an access token, must not be stored, since the session could not be refreshed
// from it later.
TEST_F(VelmoraApiClientTest, FailingExchangeEndsOfflineAndStoresNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const QList<Case> cases{
      {"no refresh token", [&] { session->setTokens(session->accessToken(), std::nullopt); }},
      {"reply without tokens",
       [&] { backend.answerNext("session/refresh", {200, "{\"accessToken\":\"a\"}", {}}); }},
      {"reply not JSON", [&] { backend.answerNext("session/refresh", {200, "-", {}}); }},
      {"dropped", [&] { backend.dropNext("session/refresh"); }},
  };
  for (const Case& c : cases) {
    const auto signedIn = signIn();
    backend.expireAccessToken(signedIn.accessToken);
    // Runs after signIn(), because the first case removes the refresh token from the session that
    // signIn() has just set up.
    c.arrange();
    EXPECT_THROW(waitForTask(client.doGet("ping")), OfflineException) << c.name;
    EXPECT_TRUE(session->savedPairs.isEmpty()) << c.name;
  }
}

// --- connection failures and the logs ----------------------------------------------------

TEST_F(VelmoraApiClientTest, UnreachableServerIsOffline) {
  // The two durations are the transfer and the download time-out; the deadline of an ordinary
  // request keeps its default.
  VelmoraApiClient unreachable({deadBaseAddress(), 10s, 20s});
  EXPECT_THROW(waitForTask(unreachable.doGet("ping")), OfflineException);
  EXPECT_THROW(waitForTask(unreachable.doPost("session/logOutById")), OfflineException);
}

// A caller that stops waiting (its screen closed) leaves the exchange to end by itself; nothing
// touches what the caller held.
TEST_F(VelmoraApiClientTest, ARequestItsCallerGaveUpOnEndsOnItsOwn) {
  signIn();
  for (const bool answered : {true, false}) {
    backend.clearRequests();
    backend.holdNext("ping");
    {
      // The temporary map dies with this statement while the request is still held, so the client
      // has to own its copy. Leaving the block then destroys the task in the middle of the
      // request.
      auto givenUp = std::make_unique<QCoro::Task<QString>>(client.doGet("ping", {{"n", "1"}}));
      ASSERT_TRUE(QTest::qWaitFor([&] { return backend.heldCount() == 1; }));
    }
    if (answered) {
      backend.releaseHeld();
    } else {
      backend.dropHeld();
    }
    // A fresh request must still get through after the abandoned one has ended, whether that one
    // was answered or dropped.
    EXPECT_EQ(waitForTask(client.doGet("ping")), "pong") << answered;
    // One abandoned request and one new one: giving up must not cause a repeat.
    EXPECT_EQ(backend.requestsTo("ping").size(), 2) << answered;
  }
}

TEST_F(VelmoraApiClientTest, DroppedConnectionIsOffline) {
  signIn();
  backend.dropNext("ping");
  EXPECT_THROW(waitForTask(client.doGet("ping")), OfflineException);
  // Exactly one arrival: the client reports the failure and leaves repeating to its caller.
  EXPECT_EQ(backend.requestsTo("ping").size(), 1);
}

// A server that reads each whole request and then closes the connection without answering:
// whether or not it handled the request, nothing may reach it a second time.
TEST_F(VelmoraApiClientTest, ARequestReachesAServerThatClosesWithoutAnswerOnce) {
  struct Case {
    const char* name;
    QByteArray dropped;  // request line start of the request whose connection is closed
    std::function<void(VelmoraApiClient&)> call;
  };
  // The "refresh" case is reached through a ping: the server answers that with 401, the client
  // starts the exchange, and the exchange is what gets dropped.
  const QList<Case> cases{
      {"GET", "GET /velmora-server/ping", [](auto& c) { waitForTask(c.doGet("ping")); }},
      {"POST", "POST /velmora-server/session/logOutById",
       [](auto& c) { waitForTask(c.doPost("session/logOutById", {{"jwtId", "j"}})); }},
      {"refresh", "POST /velmora-server/session/refresh",
       [](auto& c) { waitForTask(c.doGet("ping")); }},
  };
  for (const Case& c : cases) {
    // The second pass first completes a request whose answer offers to keep the connection open.
    // HTTP stacks commonly resend by themselves when a reused connection turns out to be closed,
    // so this is the pass in which a hidden duplicate would appear.
    for (const bool reused : {false, true}) {
      // A new server for each combination lets the counts below start from zero.
      ClosingHttpServer server;
      server.answer = [&](const ClosingHttpServer::Received& request)
          -> std::optional<QByteArray> {
        if (request.requestLine().startsWith("GET /velmora-server/healthcheck")) {
          return ClosingHttpServer::keepAliveAnswer(200, "OK");
        }
        if (!request.requestLine().startsWith(c.dropped)) {
          return ClosingHttpServer::keepAliveAnswer(401, {});
        }
        // No answer at all: the server closes the connection after reading the whole request.
        return std::nullopt;
      };
      VelmoraApiClient closing({server.baseAddress(), 10s, 20s});
      // The tokens are set directly because this server knows no sessions; it answers by request
      // line alone.
      session->setTokens("access", "refresh");
      for (int attempt = 1; attempt <= 20; ++attempt) {
        // An earlier exchange that left a connection open that could be used again.
        if (reused) waitForTask(closing.doGet("healthcheck", {}, false));
        EXPECT_THROW(c.call(closing), OfflineException) << c.name << reused << attempt;
        // The count runs over the attempts, so after the seventh call it must be exactly 7; a
        // single resend would show from then on.
        EXPECT_EQ(server.countOf(c.dropped), attempt) << c.name << reused;
      }
      QSet<int> connections;
      // As many distinct connections as requests means that none was reused, although the answers
      // offered it.
      for (const auto& request : server.received()) connections.insert(request.connection);
      EXPECT_EQ(connections.size(), server.received().size()) << "one connection per request";
      EXPECT_EQ(session->accessToken(), "access") << "still signed in";
      EXPECT_EQ(session->removeCount, 0);
    }
  }
}

TEST_F(VelmoraApiClientTest, TheRefreshPostSaysItsBodyIsEmpty) {
  ClosingHttpServer server;
  // Issues the pair a2/r2 on refresh and accepts just requests with "Bearer a2". The first post
  // with a1 is therefore refused, which forces the sequence post, refresh, post.
  server.answer = [](const ClosingHttpServer::Received& request) -> std::optional<QByteArray> {
    if (request.requestLine().startsWith("POST /velmora-server/session/refresh")) {
      return ClosingHttpServer::keepAliveAnswer(200, R"({"accessToken":"a2","refreshToken":"r2"})");
    }
    return ClosingHttpServer::keepAliveAnswer(request.raw.contains("Bearer a2") ? 200 : 401, "0");
  };
  VelmoraApiClient direct({server.baseAddress(), 10s, 20s});
  session->setTokens("a1", "r1");
  EXPECT_EQ(waitForTask(direct.doPost("session/logOutById", {{"jwtId", "j"}})), "0");

  const auto& received = server.received();
  ASSERT_EQ(received.size(), 3);
  const QByteArray refresh = received[1].raw;
  EXPECT_TRUE(refresh.startsWith("POST /velmora-server/session/refresh HTTP/1.1\r\n")) << refresh.toStdString();
  // Some servers reject a POST that states no length, so an empty body has to be announced as
  // such. The blank line at the very end confirms that nothing follows the headers.
  EXPECT_TRUE(refresh.contains("\r\nContent-Length: 0\r\n")) << refresh.toStdString();
  EXPECT_TRUE(refresh.contains("\r\nX-Refresh-Token: r1\r\n"));
  EXPECT_TRUE(refresh.endsWith("\r\n\r\n"));
  EXPECT_FALSE(refresh.contains("Authorization"));
  EXPECT_FALSE(refresh.contains("Content-Type"));
  // Stops at "app=" because the build number varies. The retried post must carry its form again
  // and not go out empty after the refresh.
  const QByteArray form = "jwtId=j&os=i&app=";
  EXPECT_TRUE(received[2].raw.contains("\r\n\r\n" + form)) << received[2].raw.toStdString();
}

TEST_F(VelmoraApiClientTest, TlsHandshakeFailureIsOffline) {
  signIn();
  // Speaks TLS to a port that serves plain HTTP, so the handshake cannot succeed and the request
  // is not sent.
  VelmoraApiClient tls({QString(backend.baseAddress()).replace("http:", "https:"), 2s, 20s});
  EXPECT_THROW(waitForTask(tls.doGet("ping")), OfflineException);
  EXPECT_TRUE(backend.requestsTo("ping").isEmpty());
}

TEST_F(VelmoraApiClientTest, StalledReplyEndsOfflineAfterTheTimeOut) {
  signIn();
  auto impatient = settings();
  impatient.transferTimeout = 250ms;
  VelmoraApiClient quick(impatient);
  backend.holdNext("ping");
  EXPECT_THROW(waitForTask(quick.doGet("ping")), OfflineException);
  // The request did arrive and is still unanswered, which shows that the time-out ended it and not
  // a failed connection.
  EXPECT_EQ(backend.heldCount(), 1);
}

TEST_F(VelmoraApiClientTest, RedirectToAnotherOriginIsNotFollowed) {
  const auto signedIn = signIn();
  const QByteArray elsewhere = QStringLiteral("http://localhost:%1/velmora-server/healthcheck")
                                   .arg(backend.port())
                                   .toUtf8();
  backend.answerNext("ping", {302, {}, {{"Location", elsewhere}}});
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGet("ping")); }), 302);
  EXPECT_TRUE(backend.requestsTo("healthcheck").isEmpty());
}

TEST_F(VelmoraApiClientTest, RedirectWithinTheOriginIsFollowedWithTheToken) {
  const auto signedIn = signIn();
  const QByteArray origin = "http://127.0.0.1:" + QByteArray::number(backend.port());
  // Absolute, absolute path, relative to the request's folder, with a query of its own.
  for (const QByteArray& location :
       {origin + "/velmora-server/ping", QByteArray("/velmora-server/ping"), QByteArray("ping"),
        QByteArray("./ping?x=a%20b")}) {
    // Clearing in each round lets the size check below see the redirect of this round alone.
    backend.clearRequests();
    backend.answerNext("healthcheck", {302, {}, {{"Location", location}}});
    EXPECT_EQ(waitForTask(client.doGet("healthcheck")), "pong") << location.toStdString();
    const auto followed = backend.requestsTo("ping");
    ASSERT_EQ(followed.size(), 1) << location.toStdString();
    EXPECT_EQ(followed[0].header("Authorization"), "Bearer " + signedIn.accessToken.toUtf8());
  }
  // The record holds the last round only, the one with "./ping?x=a%20b", so the redirect's own
  // query has arrived decoded once.
  EXPECT_EQ(backend.requestsTo("ping").value(0).queryValue("x"), "a b");
}

TEST_F(VelmoraApiClientTest, RedirectOfAPostWithinTheOriginIsFollowedOnce) {
  const auto signedIn = signIn();
  // A POST target of its own, so that the redirects that repeat the method have somewhere to land.
  backend.addRoute("form/target", "POST", FakeBackend::Access::signedIn,
                   [](const FakeBackend::Request&, FakeBackend::Session*) {
                     return FakeBackend::Reply{200, "0", {}};
                   });
  struct Case {
    int status;
    QString target;
    QByteArray method;
    QString answer;
  };
  // 307 and 308 repeat the method and the body; the others continue with a bodiless GET.
  const QList<Case> cases{{307, "form/target", "POST", "0"},
                          {308, "form/target", "POST", "0"},
                          {303, "healthcheck", "GET", "OK"},
                          {302, "healthcheck", "GET", "OK"}};
  for (const Case& c : cases) {
    // Ten rounds for each status give an occasional second send more chances to show.
    for (int attempt = 0; attempt < 10; ++attempt) {
      backend.clearRequests();
      backend.answerNext("session/logOutById",
                         {c.status, {}, {{"Location", ("/velmora-server/" + c.target).toUtf8()}}});
      EXPECT_EQ(waitForTask(client.doPost("session/logOutById", {{"jwtId", "j"}})), c.answer)
          << c.status;
      EXPECT_EQ(backend.requestsTo("session/logOutById").size(), 1) << c.status;
      const auto followed = backend.requestsTo(c.target);
      ASSERT_EQ(followed.size(), 1) << c.status;
      EXPECT_EQ(followed[0].method, c.method);
      EXPECT_EQ(followed[0].header("Authorization"), "Bearer " + signedIn.accessToken.toUtf8());
      // Where the method is repeated, the whole form goes along, common parameters included. Where
      // it becomes a GET, the body and its Content-Type must both go, since a type without a body
      // would describe nothing.
      if (c.method == "POST") {
        EXPECT_EQ(followed[0].formKeys(), (QList<QString>{"jwtId", "os", "app", "t"}));
      } else {
        EXPECT_TRUE(followed[0].body.isEmpty());
        EXPECT_FALSE(followed[0].header("Content-Type"));
      }
    }
  }
  // A followed post whose connection is closed is not sent again either.
  backend.answerNext("session/logOutById",
                     {307, {}, {{"Location", "/velmora-server/form/target"}}});
  backend.dropNext("form/target");
  // Empties the record but not the script: the redirect and the drop arranged above still take
  // effect, and the counts below start from zero.
  backend.clearRequests();
  EXPECT_THROW(waitForTask(client.doPost("session/logOutById")), OfflineException);
  EXPECT_EQ(backend.requestsTo("session/logOutById").size(), 1);
  EXPECT_EQ(backend.requestsTo("form/target").size(), 1);
}

// Masking goes by parameter name: the password is replaced by *** while the nick stays readable
// for diagnosis. The access token must not appear in the log either.
TEST_F(VelmoraApiClientTest, OfflineFailureIsLoggedWithSecretsMasked) {
  VelmoraApiClient unreachable({deadBaseAddress(), 10s, 20s});
  session->setTokens("secret-access", "secret-refresh");
  LogCapture log;
  EXPECT_THROW(waitForTask(unreachable.doGet("users/x", {{"password", "hunter2"}, {"nick", "anna"}})),
               OfflineException);
  const QString text = log.text();
  EXPECT_TRUE(text.contains("password=***")) << text.toStdString();
  EXPECT_TRUE(text.contains("nick=anna")) << text.toStdString();
  EXPECT_TRUE(text.contains("Error during HTTP request"));
  EXPECT_FALSE(text.contains("hunter2"));
  EXPECT_FALSE(text.contains("secret-access"));
}

// Even a harmless-looking line would fail this test, so success stays silent and no parameter can
// reach the log on this path.
TEST_F(VelmoraApiClientTest, SuccessfulRequestsLogNothing) {
  signIn();
  LogCapture log;
  waitForTask(client.doGet("ping", {{"password", "hunter2"}}));
  waitForTask(client.doPost("session/logOutById", {{"jwtId", "x"}}));
  EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
}

// --- HTTPS -----------------------------------------------------------------------------------

// The body of a raw request as the server received it.
QByteArray bodyOf(const ClosingHttpServer::Received& request) {
  return request.raw.mid(request.raw.indexOf("\r\n\r\n") + 4);
}

// A client of a TLS server on loopback that shows a throw-away certificate for "localhost",
// trusted by this client alone.
class VelmoraApiClientHttpsTest : public VelmoraApiClientTest {
 protected:
  // The base set-up runs first, so the tokens set here are the ones the tests start with. They are
  // plain literals that the raw-request checks can search for.
  void SetUp() override {
    VelmoraApiClientTest::SetUp();
    server.serveTls(localhost);
    session->setTokens("access", "refresh");
  }

  // Takes the usual settings and adds the throw-away certificate to the trusted ones for this
  // client alone; the system's authorities are left as they are.
  VelmoraApiClient::Settings tlsSettings(const QString& baseAddress) const {
    auto tls = settings();
    tls.baseAddress = baseAddress;
    tls.caCertificates = {localhost.certificate};
    return tls;
  }

  const TestCertificate localhost{"localhost"};
  ClosingHttpServer server;
};

TEST_F(VelmoraApiClientHttpsTest, GetAndPostCarryTheirBytesBothWays) {
  // Echoes the request body between two markers, so a single reply proves the bytes of both
  // directions. A GET has no body and gives "echo::Grüße".
  server.answer = [](const ClosingHttpServer::Received& request) -> std::optional<QByteArray> {
    return ClosingHttpServer::keepAliveAnswer(200, "echo:" + bodyOf(request) + ":Grüße");
  };
  VelmoraApiClient tls(tlsSettings(server.baseAddress("localhost")));

  EXPECT_EQ(waitForTask(tls.doGet("ping", {{"q", "a b+c&d"}})), "echo::Grüße");
  const QString posted = waitForTask(tls.doPost("session/logOutById", {{"jwtId", "j ✓"}}));
  // A space travels as %20 and not as "+", and the check mark as its three UTF-8 bytes E2 9C 93.
  EXPECT_TRUE(posted.startsWith("echo:jwtId=j%20%E2%9C%93&os=i&app=")) << posted.toStdString();
  EXPECT_TRUE(posted.endsWith("&t=f:Grüße")) << posted.toStdString();

  ASSERT_EQ(server.received().size(), 2);
  const QByteArray get = server.received()[0].raw;
  // "a b+c&d" becomes a%20b%2Bc%26d, so the literal plus and ampersand cannot be taken for a space
  // or a separator.
  EXPECT_TRUE(get.startsWith("GET /velmora-server/ping?q=a%20b%2Bc%26d&os=i&app=")) << get.toStdString();
  const QByteArray host = "\r\nHost: localhost:" + QByteArray::number(server.serverPort()) + "\r\n";
  EXPECT_TRUE(get.contains(host)) << get.toStdString();
  EXPECT_TRUE(get.contains("\r\nAuthorization: Bearer access\r\n"));
  // What the front ends saw from Qt's own layer; and no compressed answer, which is not read.
  EXPECT_TRUE(get.contains("\r\nUser-Agent: Mozilla/5.0\r\n")) << get.toStdString();
  EXPECT_TRUE(get.contains("\r\nAccept-Encoding: identity\r\n")) << get.toStdString();
  // A GET announces no body, in contrast to the bodiless refresh post, which states a length of 0.
  EXPECT_FALSE(get.contains("Content-Length"));
  const QByteArray post = server.received()[1].raw;
  EXPECT_TRUE(post.startsWith("POST /velmora-server/session/logOutById HTTP/1.1\r\n"));
  EXPECT_TRUE(post.contains(host));
  EXPECT_TRUE(post.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
}

TEST_F(VelmoraApiClientHttpsTest, EveryWayOfDelimitingALargeAnswerArrivesWhole) {
  QByteArray data(300 * 1024, Qt::Uninitialized);
  // The pattern repeats after 251 bytes, which does not divide the 10000-byte pieces used below. A
  // lost, repeated or swapped piece therefore shifts the pattern and shows in the comparison.
  for (qsizetype i = 0; i < data.size(); ++i) data[i] = char(i * 7 % 251);
  QByteArray chunked;
  // 307200 bytes make 30 pieces of 10000 and a last one of 7200, as mid() stops at the end of the
  // data.
  for (qsizetype at = 0; at < data.size(); at += 10000) {
    const QByteArray piece = data.mid(at, 10000);
    // The size is written in hexadecimal, 10000 as 2710, and followed by an extension that the
    // reader has to skip.
    chunked += QByteArray::number(piece.size(), 16) + ";n=1\r\n" + piece + "\r\n";
  }
  // The chunk of size 0 ends the body; the trailer field after it must be read past and must not
  // land in the data.
  chunked += "0\r\nX-Trailer: t\r\n\r\n";
  struct Case {
    const char* name;
    QByteArray answer;
    bool closeAfter;
  };
  // The lower-case field name checks that header names are matched without regard to case. The
  // last answer states no length, so its end is the close of the connection and the server has to
  // close for the request to finish.
  const QList<Case> cases{
      {"sized", ClosingHttpServer::keepAliveAnswer(200, data), false},
      {"chunked", "HTTP/1.1 200 OK\r\ntransfer-encoding: chunked\r\n\r\n" + chunked, false},
      {"to the end of the connection", "HTTP/1.0 200 OK\r\nContent-Type: application/zip\r\n\r\n" + data,
       true},
  };
  for (const Case& c : cases) {
    server.answer = [&](const ClosingHttpServer::Received&) -> std::optional<QByteArray> {
      return c.answer;
    };
    server.closeAfterAnswer = c.closeAfter;
    VelmoraApiClient tls(tlsSettings(server.baseAddress("localhost")));
    // The bytes variant is used because the data is binary; the text calls would decode it.
    EXPECT_EQ(waitForTask(tls.doGetBytes()), data) << c.name;
  }
}

// Verification stays on: a certificate that does not name the host, or that nobody vouches
// for, ends the request before a byte of it is sent.
TEST_F(VelmoraApiClientHttpsTest, ACertificateForAnotherHostOrUntrustedIsOffline) {
  server.answer = [](const ClosingHttpServer::Received&) -> std::optional<QByteArray> {
    return ClosingHttpServer::keepAliveAnswer(200, "0");
  };
  const TestCertificate other("other.example");
  struct Case {
    const char* name;
    const TestCertificate& shown;
    QList<QSslCertificate> trusted;
  };
  // Each case breaks one condition alone. In the first the certificate is trusted but names
  // another host, in the second the name is right but nothing trusts it.
  const QList<Case> cases{
      {"another host's, trusted", other, {other.certificate, localhost.certificate}},
      {"the host's, not trusted", localhost, {}},
  };
  for (const Case& c : cases) {
    server.serveTls(c.shown);
    auto tls = tlsSettings(server.baseAddress("localhost"));
    tls.caCertificates = c.trusted;
    VelmoraApiClient client(tls);
    EXPECT_THROW(waitForTask(client.doGet("ping")), OfflineException) << c.name;
    EXPECT_THROW(waitForTask(client.doPost("session/logOutById")), OfflineException) << c.name;
  }
  // Checked once for the whole loop: none of the four requests reached the server's HTTP layer.
  EXPECT_TRUE(server.received().isEmpty());
}

// The server name goes with the hello, so that a front end serving several names shows the
// right certificate.
TEST_F(VelmoraApiClientHttpsTest, TheHelloNamesTheHost) {
  // A bare TCP server sees the first TLS message as raw bytes and does not answer it.
  QTcpServer bare;
  ASSERT_TRUE(bare.listen(QHostAddress::LocalHost, 0));
  QByteArray hello;
  QObject::connect(&bare, &QTcpServer::newConnection, &bare, [&] {
    QTcpSocket* socket = bare.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [&hello, socket] {
      hello += socket->readAll();
      // Closing once more than 200 bytes have come in ends the client's handshake at once, so the
      // test need not wait for a time-out.
      if (hello.size() > 200) socket->abort();
    });
  });
  VelmoraApiClient client(tlsSettings(QStringLiteral("https://localhost:%1/velmora-server").arg(bare.serverPort())));
  EXPECT_THROW(waitForTask(client.doGet("ping")), OfflineException);
  // server_name extension: a host_name entry (type 0) of 9 bytes.
  EXPECT_TRUE(hello.contains(QByteArray("\x00\x00\x09localhost", 12))) << hello.toHex().toStdString();
}

// The Host field names the port only when it is not the scheme's own.
TEST_F(VelmoraApiClientHttpsTest, TheHostFieldNamesAPortOnlyWhenItIsNotTheDefault) {
  // Ports 80 and 443 of an address of its own in 127/8, for this test alone.
  const auto generator = QRandomGenerator::global();
  // bounded() excludes its upper end, so the parts run up to 254, and the second part is at least
  // 1, which keeps clear of 127.0.0.1. An example is 127.17.0.42.
  const QString address = QStringLiteral("127.%1.%2.%3")
                              .arg(generator->bounded(1, 255))
                              .arg(generator->bounded(0, 255))
                              .arg(generator->bounded(1, 255));
  const TestCertificate byAddress(address);
  ClosingHttpServer plain80(QHostAddress(address), 80);
  ClosingHttpServer tls443(QHostAddress(address), 443);
  // Where the system refuses the low ports the test is skipped, because no other port can show the
  // default being left out.
  if (!plain80.isListening() || !tls443.isListening()) {
    GTEST_SKIP() << "binding ports below 1024 needs root or CAP_NET_BIND_SERVICE";
  }
  tls443.serveTls(byAddress);
  struct Case {
    QString base;
    ClosingHttpServer& server;
    QString host;
  };
  // A port equal to the scheme's default is dropped from Host even if the address spells it out,
  // as in ":80" with http. Other ports stay. "LocalHost" arrives in lower case, since QUrl
  // normalises the host.
  const QList<Case> cases{
      {"http://" + address + "/velmora-server", plain80, address},
      {"http://" + address + ":80/velmora-server", plain80, address},
      {"https://" + address + "/velmora-server", tls443, address},
      {"https://" + address + ":443/velmora-server", tls443, address},
      {server.baseAddress("localhost"), server, "localhost:" + QString::number(server.serverPort())},
      {server.baseAddress("LocalHost"), server, "localhost:" + QString::number(server.serverPort())},
  };
  for (const Case& c : cases) {
    c.server.answer = [](const ClosingHttpServer::Received&) -> std::optional<QByteArray> {
      return ClosingHttpServer::keepAliveAnswer(200, "0");
    };
    auto tls = tlsSettings(c.base);
    tls.caCertificates = {localhost.certificate, byAddress.certificate};
    VelmoraApiClient client(tls);
    EXPECT_EQ(waitForTask(client.doGet("ping")), "0") << c.base.toStdString();
    ASSERT_FALSE(c.server.received().isEmpty()) << c.base.toStdString();
    // A server serves several cases in turn, so the newest request is the one to look at.
    EXPECT_TRUE(c.server.received().last().raw.contains("\r\nHost: " + c.host.toUtf8() + "\r\n"))
        << c.base.toStdString() << c.server.received().last().raw.toStdString();
  }
}

TEST_F(VelmoraApiClientHttpsTest, TheAvatarGoesAsOneMultipartFileOfTheExactJpegBytes) {
  server.answer = [](const ClosingHttpServer::Received&) -> std::optional<QByteArray> {
    return ClosingHttpServer::keepAliveAnswer(200, "0");
  };
  VelmoraApiClient tls(tlsSettings(server.baseAddress("localhost")));
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  // One pixel of another colour keeps the picture from being uniform, so its content matters to
  // the encoded bytes.
  picture.setPixel(3, 4, qRgb(250, 10, 10));
  EXPECT_EQ(waitForTask(tls.uploadAvatar(picture)), "0");

  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  // Encodes the same picture here at quality 100. The upload must match it byte for byte, so a
  // change of quality or size in the client fails this test.
  ASSERT_TRUE(picture.save(&buffer, "JPEG", 100));
  // The first request is the ping that precedes an upload; the upload is the second.
  ASSERT_EQ(server.received().size(), 2);
  const QByteArray upload = server.received()[1].raw;
  // The body is taken up by the file, so the common parameters go in the query although this is a
  // POST.
  EXPECT_TRUE(upload.startsWith("POST /velmora-server/users/uploadImage?os=i&app=")) << upload.left(200).toStdString();
  const QByteArray typePrefix = "\r\nContent-Type: multipart/form-data; boundary=";
  const qsizetype typeAt = upload.indexOf(typePrefix);
  ASSERT_GE(typeAt, 0);
  // The boundary is the client's own choice, so it is cut out of the Content-Type line and used to
  // build the expected body.
  const qsizetype boundaryAt = typeAt + typePrefix.size();
  const QByteArray boundary = upload.mid(boundaryAt, upload.indexOf("\r\n", boundaryAt) - boundaryAt);
  ASSERT_FALSE(boundary.isEmpty());
  EXPECT_EQ(bodyOf(server.received()[1]),
            "--" + boundary +
                "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"avatar.jpg\"\r\n"
                "Content-Type: image/jpeg\r\n\r\n" +
                jpeg + "\r\n--" + boundary + "--\r\n");
  // A boundary that also occurred inside the picture would end the part too early.
  EXPECT_FALSE(jpeg.contains("--" + boundary));
}

TEST_F(VelmoraApiClientHttpsTest, ManyRequestsAtOnceEachGetTheirOwnAnswer) {
  server.answer = [](const ClosingHttpServer::Received& request) -> std::optional<QByteArray> {
    // Returns the request line up to the "?", such as "GET /velmora-server/n7". The common
    // parameters give every request here a query, so the HTTP version is cut off with it.
    return ClosingHttpServer::keepAliveAnswer(200, request.requestLine().split('?').value(0));
  };
  VelmoraApiClient tls(tlsSettings(server.baseAddress("localhost")));
  std::vector<QCoro::Task<QString>> requests;
  // All 40 requests are started before the first is awaited. Their answers may arrive in another
  // order, and each task must still return its own path.
  for (int i = 0; i < 40; ++i) requests.push_back(tls.doGet(QStringLiteral("n%1").arg(i)));
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(waitForTask(std::move(requests[i])), QStringLiteral("GET /velmora-server/n%1").arg(i));
  }
  EXPECT_EQ(server.received().size(), 40);
}

// --- byte download ----------------------------------------------------------------------------

TEST_F(VelmoraApiClientTest, DownloadReturnsTheBytesUnchecked) {
  signIn();
  // The explicit length keeps the zero byte in the middle from ending the data; 12 is the
  // literal's 11 characters and its closing zero. The embedded "-10" must not be taken for a
  // result code.
  backend.exportData = QByteArray("PK\x03\x04-10\0zip", 12);
  EXPECT_EQ(waitForTask(client.doGetBytes()), backend.exportData);
  const auto request = backend.requestsTo("users/exportPersonalData").value(0);
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.queryKeys(), (QList<QString>{"os", "app", "t"}));

  // Even a body that is nothing but -10 is returned as it is, where doGet would raise an
  // exception.
  backend.answerNext("users/exportPersonalData", {200, "-10", {}});
  EXPECT_EQ(waitForTask(client.doGetBytes()), "-10");
}

TEST_F(VelmoraApiClientTest, DownloadWaitsForAFirstByteLongerThanTheTransferTimeOut) {
  signIn();
  backend.exportData = "zip";
  auto scaled = settings();
  // The real 30 s and 180 s scaled down: the first byte comes after "40 s".
  scaled.transferTimeout = 300ms;
  scaled.downloadTimeout = 1800ms;
  VelmoraApiClient quick(scaled);
  // 400 ms lies above the transfer time-out of 300 ms and below the download's 1800 ms, so the
  // export survives the wait. The ping below gets the same delay and fails, which proves that the
  // shorter bound is in force.
  backend.delayNext("users/exportPersonalData", 400ms);
  EXPECT_EQ(waitForTask(quick.doGetBytes()), "zip");
  backend.delayNext("ping", 400ms);
  EXPECT_THROW(waitForTask(quick.doGet("ping")), OfflineException);
}

TEST_F(VelmoraApiClientTest, DownloadRefreshesOnceOn401) {
  const auto signedIn = signIn();
  backend.exportData = "zip";
  backend.expireAccessToken(signedIn.accessToken);
  EXPECT_EQ(waitForTask(client.doGetBytes()), "zip");
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);

  backend.answerNextStatus("users/exportPersonalData", 401);
  // With refreshIfNeeded off the 401 goes straight to the caller. The count of 1 below is still
  // the exchange from the first half of the test.
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGetBytes({}, false)); }), 401);
  EXPECT_EQ(backend.requestsTo("session/refresh").size(), 1);
}

// A reply bigger than its bound is given up as it arrives; the export may be bigger than a reply.
TEST_F(VelmoraApiClientTest, RepliesBeyondTheirBoundAreOffline) {
  signIn();
  auto bounded = settings();
  bounded.replyLimit = 1000;
  bounded.downloadLimit = 3000;
  VelmoraApiClient client(bounded);
  // The bound is inclusive: 1000 bytes pass and 1001 fail, and likewise 3000 and 3001 for the
  // export. The export sizes also show that the reply limit of 1000 does not apply to it.
  backend.answerNext("ping", {200, QByteArray(1000, '1'), {}});
  EXPECT_EQ(waitForTask(client.doGet("ping")).size(), 1000);
  backend.answerNext("ping", {200, QByteArray(1001, '1'), {}});
  EXPECT_THROW(waitForTask(client.doGet("ping")), OfflineException);
  backend.exportData = QByteArray(3000, 'z');
  EXPECT_EQ(waitForTask(client.doGetBytes()), backend.exportData);
  backend.exportData = QByteArray(3001, 'z');
  EXPECT_THROW(waitForTask(client.doGetBytes()), OfflineException);
}

TEST_F(VelmoraApiClientTest, EachCallBoundsItsReplyAndTheDefaultIsSmall) {
  signIn();
  const QByteArray text(1500, '1');
  struct Case {
    const char* name;
    std::optional<qint64> limit;
    bool refused;
  };
  // A limit given with the call replaces the one in the settings and may exceed it: 1500 bytes
  // pass under 1500 although the settings say 1000. With 1499 the same reply is one byte too long,
  // and without a limit of its own the call falls back to 1000.
  for (const Case& c : {Case{"within its own limit", 1500, false},
                        Case{"beyond its own limit", 1499, true},
                        Case{"beyond the default limit", std::nullopt, true}}) {
    auto bounded = settings();
    bounded.replyLimit = 1000;
    VelmoraApiClient client(bounded);
    for (const bool post : {false, true}) {
      const QString path = post ? "session/logOutById" : "ping";
      backend.answerNext(path, {200, text, {}});
      // Sends the same case as a GET or a POST, so the limit is checked on both ways through the
      // client.
      const auto call = [&] {
        return post ? waitForTask(client.doPost(path, {}, true, c.limit))
                    : waitForTask(client.doGet(path, {}, true, c.limit));
      };
      if (c.refused) {
        EXPECT_THROW(call(), OfflineException) << c.name << post;
      } else {
        EXPECT_EQ(call(), QString::fromLatin1(text)) << c.name << post;
      }
    }
  }
  // A reply of a call that states no limit of its own holds far less than a chat page's 64 MB.
  backend.answerNext("ping", {200, QByteArray(4 * 1024 * 1024 + 1, '1'), {}});
  EXPECT_THROW(waitForTask(client.doGet("ping")), OfflineException);
}

// A reply past its limit is given up as it crosses it, not once it is all read: an endless
// body ends the request long before the server has sent the old 64 MB bound.
TEST_F(VelmoraApiClientTest, AnEndlessReplyIsGivenUpAtItsLimit) {
  StreamingHttpServer server;
  server.sendEndlessChunks('[');
  auto bounds = settings();
  bounds.baseAddress = server.address("velmora-server");
  auto client = std::make_shared<VelmoraApiClient>(bounds);
  const auto outcome = followTask(client->doGet("messages/listV3", {}, false, 1024 * 1024));
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome->ended; }, 10000));
  EXPECT_TRUE(outcome->failedWith<OfflineException>());
  // The server may send well beyond the 1 MB limit before it notices the close, because the socket
  // buffers on both sides take bytes that the client has not counted. The bound leaves room for
  // that while staying far below 64 MB.
  EXPECT_LT(server.bytesSent(), 24 * 1024 * 1024);
  // Giving up has to close the connection too, or the server would go on sending.
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 5000));
}

// The idle time-out restarts with every byte: a reply that drips one now and then ends by the
// request's deadline. The export keeps its own, longer one.
TEST_F(VelmoraApiClientTest, ADrippingReplyEndsByTheRequestsDeadline) {
  StreamingHttpServer server;
  server.head = "HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\n";
  server.piece = "1";
  server.interval = 60ms;
  // Twelve pieces 60 ms apart take about 720 ms. The request's deadline of 300 ms cuts in after
  // roughly five of them, while the idle time-out of 10 s cannot be what ends it.
  server.pieces = 12;
  auto bounds = settings();
  bounds.baseAddress = server.address("velmora-server");
  bounds.transferTimeout = 10s;
  bounds.requestTimeout = 300ms;
  bounds.downloadTimeout = 10s;
  auto client = std::make_shared<VelmoraApiClient>(bounds);
  QElapsedTimer elapsed;
  elapsed.start();
  const auto request = followTask(client->doGet("ping", {}, false));
  ASSERT_TRUE(QTest::qWaitFor([&] { return request->ended; }, 3000));
  EXPECT_TRUE(request->failedWith<OfflineException>());
  // Below the time the full reply would need, so the request did end early.
  EXPECT_LT(elapsed.elapsed(), 700);
  EXPECT_TRUE(QTest::qWaitFor([&] { return server.openConnections() == 0; }, 2000));

  // The same drip completes as an export, whose deadline is 10 s here: twelve pieces of "1".
  EXPECT_EQ(waitForTask(client->doGetBytes({}, false)), QByteArray(12, '1'));
}

TEST_F(VelmoraApiClientTest, DownloadFailuresAreTyped) {
  signIn();
  backend.answerNextStatus("users/exportPersonalData", 500);
  EXPECT_EQ(statusOf([&] { waitForTask(client.doGetBytes()); }), 500);

  auto impatient = settings();
  // 30 ms against a reply delayed by 300 ms; the other time-outs are left as they were, so the
  // download's own deadline is the one under test.
  impatient.downloadTimeout = 30ms;
  VelmoraApiClient quick(impatient);
  // Late, though well within the transfer time-out: the whole download has its own bound.
  backend.delayNext("users/exportPersonalData", 300ms);
  EXPECT_THROW(waitForTask(quick.doGetBytes()), OfflineException);
}

// --- avatar upload ------------------------------------------------------------------------

QImage testPicture() {
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::darkCyan);
  return picture;
}

TEST_F(VelmoraApiClientTest, AvatarUploadPingsFirstThenSendsOneJpegPart) {
  const auto signedIn = signIn();
  EXPECT_EQ(waitForTask(client.uploadAvatar(testPicture())), "0");

  const auto& requests = backend.requests();
  // The ping comes first, and a failure there keeps the picture from being sent, as the failure
  // test below shows.
  ASSERT_EQ(requests.size(), 2);
  EXPECT_EQ(requests[0].path, "ping");
  const auto& upload = requests[1];
  EXPECT_EQ(upload.path, "users/uploadImage");
  EXPECT_EQ(upload.method, "POST");
  EXPECT_EQ(upload.queryKeys(), (QList<QString>{"os", "app", "t"}));
  EXPECT_EQ(upload.header("Authorization"), "Bearer " + signedIn.accessToken.toUtf8());
  ASSERT_EQ(upload.parts.size(), 1);
  EXPECT_EQ(upload.parts[0].name, "file");
  EXPECT_EQ(upload.parts[0].fileName, "avatar.jpg");
  EXPECT_EQ(upload.parts[0].contentType, "image/jpeg");
  // Decoding the part shows that it is a complete JPEG, and the unchanged 40 by 30 size that the
  // client does not scale.
  const QImage received = QImage::fromData(upload.parts[0].data, "JPEG");
  EXPECT_EQ(received.size(), QSize(40, 30));
}

// An upload is not repeated after a 401, unlike the other requests: the refusal goes to the caller
// and no exchange is started.
TEST_F(VelmoraApiClientTest, AvatarUploadAnswered401FailsWithoutRefresh) {
  signIn();
  backend.answerNextStatus("users/uploadImage", 401);
  EXPECT_EQ(statusOf([&] { waitForTask(client.uploadAvatar(testPicture())); }), 401);
  EXPECT_TRUE(backend.requestsTo("session/refresh").isEmpty());
}

TEST_F(VelmoraApiClientTest, AvatarUploadFailures) {
  signIn();
  backend.answerNextStatus("ping", 500);
  EXPECT_EQ(statusOf([&] { waitForTask(client.uploadAvatar(testPicture())); }), 500);
  EXPECT_TRUE(backend.requestsTo("users/uploadImage").isEmpty());

  // The reply to an upload goes through the result-code check as well, so -40 under a good status
  // still becomes a typed failure.
  backend.answerNextResultCode("users/uploadImage", -40);
  EXPECT_THROW(waitForTask(client.uploadAvatar(testPicture())), UserBannedException);

  backend.dropNext("users/uploadImage");
  // Removes the earlier upload from the record, so that the count of 1 below speaks for the
  // dropped one alone; the scripted drop stays in place.
  backend.clearRequests();
  LogCapture log;
  EXPECT_THROW(waitForTask(client.uploadAvatar(testPicture())), OfflineException);
  // A dropped upload leaves no log line, in contrast to an ordinary request, whose connection
  // failure is logged.
  EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
  EXPECT_EQ(backend.requestsTo("users/uploadImage").size(), 1);
}

}  // namespace
