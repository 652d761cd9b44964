/*
 * Runs the call against a fake back end with one reply per case, to show that other values which
 * QVariant could convert to true are refused.
 */
#include "quitter/usecase/community/api/can_change_nick_api_call.h"

#include <gtest/gtest.h>

#include "common/infrastructure/http/velmora_api_client.h"
#include "testing/common/backend_test.h"
#include "testing/wait_for_task.h"

namespace {

class CanChangeNickApiCallTest : public BackendTest {
 protected:
  CanChangeNickApiCall call{std::make_shared<VelmoraApiClient>(settings())};
};

TEST_F(CanChangeNickApiCallTest, OnlyTheBooleanTrueAllowsAChange) {
  // The route below is for signed-in sessions.
  signIn();
  const struct {
    const char* reply;
    bool can;
  } cases[] = {{R"({"canChangeNick":true})", true},
               {R"({"canChangeNick":false})", false},
               {R"({"canChangeNick":"true"})", false},
               {R"({"canChangeNick":1})", false},
               {R"({})", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    // Added again in each pass with that case's reply; the lambda holds c by reference, which
    // lasts because the call finishes within the pass.
    backend.addRoute("users/canChangeNick", "GET", FakeBackend::Access::signedIn,
                     [&](const FakeBackend::Request&, FakeBackend::Session*) {
                       return FakeBackend::Reply{200, c.reply, {}};
                     });
    EXPECT_EQ(waitForTask(call.launch()), c.can);
  }
  // One request per case, so a new case raises this number.
  EXPECT_EQ(backend.requestsTo("users/canChangeNick").size(), 5);
}

}  // namespace
