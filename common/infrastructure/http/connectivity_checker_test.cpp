#include "common/infrastructure/http/connectivity_checker.h"

#include <gtest/gtest.h>

#include <QTcpServer>

#include "testing/common/backend_test.h"
#include "testing/wait_for_task.h"

namespace {

class ConnectivityCheckerTest : public BackendTest {};

TEST_F(ConnectivityCheckerTest, TrueWhenTheHealthCheckPassesWithoutCredentials) {
  signIn();
  EXPECT_TRUE(waitForTask(ConnectivityChecker().checkConnectivity()));
  const auto checks = backend.requestsTo("healthcheck");
  ASSERT_EQ(checks.size(), 1);
  EXPECT_FALSE(checks[0].header("Authorization"));
}

TEST_F(ConnectivityCheckerTest, FalseOnAnyFailure) {
  backend.answerNextStatus("healthcheck", 503);
  EXPECT_FALSE(waitForTask(ConnectivityChecker().checkConnectivity()));
  backend.answerNextResultCode("healthcheck", -10);
  EXPECT_FALSE(waitForTask(ConnectivityChecker().checkConnectivity()));
}

TEST_F(ConnectivityCheckerTest, FalseWithoutAServer) {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const quint16 port = closed.serverPort();
  closed.close();
  qputenv("VELMORA_API_BASE", QStringLiteral("http://127.0.0.1:%1/velmora-server").arg(port).toUtf8());
  EXPECT_FALSE(waitForTask(ConnectivityChecker().checkConnectivity()));
}

}  // namespace
