#include <gtest/gtest.h>

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/sessions/usecase/load_active_sessions_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_all_sessions_except_current_one_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_session_by_id_use_case.h"
#include "testing/common/backend_test.h"
#include "testing/wait_for_task.h"

namespace {

class SessionRequestsTest : public BackendTest {
 protected:
  std::shared_ptr<VelmoraApiClient> client = std::make_shared<VelmoraApiClient>(settings());
  LoadActiveSessionsUseCase load{std::make_shared<LoadActiveSessionsApiCall>(client)};
  LogoutSessionByIdUseCase logoutById{std::make_shared<LogoutSessionByIdApiCall>(client)};
  LogoutAllSessionsExceptCurrentOneUseCase logoutOthers{
      std::make_shared<LogoutAllSessionsExceptCurrentOneApiCall>(client)};
};

QStringList idsOf(const QList<ActiveSession>& sessions) {
  QStringList ids;
  for (const auto& session : sessions) ids << session.jwtId;
  return ids;
}

TEST_F(SessionRequestsTest, ListsTheAccountsSessionsAndMarksThisOne) {
  const auto laptop = backend.addSession("Firefox", "w");
  const auto mine = signIn("iPhone 15");
  const auto sessions = waitForTask(load.launch());
  EXPECT_EQ(idsOf(sessions), (QStringList{laptop.jwtId, mine.jwtId}));
  EXPECT_FALSE(sessions[0].currentDevice);
  EXPECT_TRUE(sessions[1].currentDevice);
  EXPECT_EQ(sessions[0].os, "w");
  EXPECT_EQ(backend.requestsTo("session/list").value(0).method, "GET");
}

TEST_F(SessionRequestsTest, SignsOneSessionOut) {
  const auto laptop = backend.addSession("Firefox", "w");
  const auto tablet = backend.addSession("iPad", "i");
  const auto mine = signIn();
  waitForTask(logoutById.launch(tablet.jwtId));
  EXPECT_EQ(backend.requestsTo("session/logOutById").value(0).formValue("jwtId"), tablet.jwtId);
  EXPECT_EQ(idsOf(waitForTask(load.launch())), (QStringList{laptop.jwtId, mine.jwtId}));
}

TEST_F(SessionRequestsTest, SignsEveryOtherSessionOut) {
  backend.addSession("Firefox", "w");
  backend.addSession("iPad", "i");
  const auto mine = signIn();
  waitForTask(logoutOthers.launch());
  EXPECT_EQ(idsOf(waitForTask(load.launch())), (QStringList{mine.jwtId}));
}

TEST_F(SessionRequestsTest, BlankSignOutRepliesAreUnusable) {
  signIn();
  for (const QByteArray& blank : QList<QByteArray>{"", " \n\t"}) {
    backend.answerNext("session/logOutById", {200, blank, {}});
    EXPECT_THROW(waitForTask(logoutById.launch("jwt-x")), UnknownApiException);
    backend.answerNext("session/logOutAllExceptCurrentOne", {200, blank, {}});
    EXPECT_THROW(waitForTask(logoutOthers.launch()), UnknownApiException);
  }
}

TEST_F(SessionRequestsTest, BackEndFailuresPassThrough) {
  signIn();
  backend.answerNextStatus("session/list", 503);
  EXPECT_THROW(waitForTask(load.launch()), HttpStatusException);
  backend.answerNextResultCode("session/logOutById", -12);
  EXPECT_THROW(waitForTask(logoutById.launch("jwt-x")), MissingUserException);
  backend.answerNext("session/list", {200, "{\"not\":\"a list\"}", {}});
  EXPECT_THROW(waitForTask(load.launch()), std::runtime_error);
  backend.dropNext("session/logOutAllExceptCurrentOne");
  backend.dropNext("session/logOutAllExceptCurrentOne");
  EXPECT_THROW(waitForTask(logoutOthers.launch()), OfflineException);
}

}  // namespace
