#include "platform/http_remote_config.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTcpServer>
#include <QTcpSocket>

#include "testing/fake_backend.h"
#include "testing/fake_crash_reporter.h"
#include "testing/offered_pipe.h"
#include "testing/wait_for_task.h"

namespace {

class HttpRemoteConfigTest : public ::testing::Test {
 protected:
  QString address() const { return backend.baseAddress() + "/remote_config"; }

  std::unique_ptr<HttpRemoteConfig> make() const {
    auto config = std::make_unique<HttpRemoteConfig>(address());
    waitForTask(config->setDefaults({{"live_sessions_enabled", false}, {"cap", 240}}));
    return config;
  }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  FakeBackend backend;
  std::shared_ptr<FakeCrashReporter> crashes = FakeCrashReporter::install();
};

TEST_F(HttpRemoteConfigTest, WithoutAnAddressOnlyTheDefaultsAndNoRequest) {
  HttpRemoteConfig config(QString{});
  waitForTask(config.setDefaults({{"cap", 240}}));
  EXPECT_THROW(waitForTask(config.fetchAndActivate()), std::runtime_error);
  EXPECT_FALSE(waitForTask(config.activate())) << "nothing was fetched";
  EXPECT_EQ(config.value("cap").toInt(), 240);
  EXPECT_TRUE(config.value("unknown").isUndefined());
  EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(HttpRemoteConfigTest, FetchedValuesWaitForActivationAndSurviveARestart) {
  backend.remoteConfig = {{"live_sessions_enabled", true}, {"cap", "120"}};
  auto config = make();
  waitForTask(config->fetch());
  EXPECT_FALSE(config->value("live_sessions_enabled").toBool()) << "fetched, not yet active";
  EXPECT_TRUE(waitForTask(config->activate()));
  EXPECT_TRUE(config->value("live_sessions_enabled").toBool());
  EXPECT_EQ(config->value("cap").toString(), "120");
  EXPECT_EQ(backend.requestsTo("remote_config").size(), 1);

  const auto restarted = make();
  EXPECT_TRUE(restarted->value("live_sessions_enabled").toBool()) << "the active values are kept";
  EXPECT_FALSE(waitForTask(restarted->activate())) << "nothing new was fetched";
}

TEST_F(HttpRemoteConfigTest, ADamagedAnswerIsRefusedWholeAndTheActiveValuesStay) {
  backend.remoteConfig = {{"live_sessions_enabled", true}};
  auto config = make();
  waitForTask(config->fetchAndActivate());
  const QByteArray bodies[] = {
      "{\"live_sessions_enabled\": false, \"cap\": 1",  // cut off in the middle
      "[1, 2]",
      "{\"live_sessions_enabled\": false, \"cap\": {\"nested\": 1}}",
      "{\"live_sessions_enabled\": false, \"cap\": null}",
      "not json at all",
      "{\"live_sessions_enabled\": false, \"padding\": \"" +
          QByteArray(HttpRemoteConfig::kMaximumSize, 'x') + "\"}",
  };
  for (const QByteArray& body : bodies) {
    SCOPED_TRACE(body.left(60).toStdString());
    backend.answerNext("remote_config", FakeBackend::Reply{200, body, {}});
    EXPECT_THROW(waitForTask(config->fetch()), std::runtime_error);
    EXPECT_FALSE(QFile::exists(config->fetchedPath()));
    EXPECT_FALSE(waitForTask(config->activate()));
    EXPECT_TRUE(config->value("live_sessions_enabled").toBool());
  }
  backend.answerNextStatus("remote_config", 500);
  EXPECT_THROW(waitForTask(config->fetch()), std::runtime_error);
  EXPECT_TRUE(config->value("live_sessions_enabled").toBool());
}

TEST_F(HttpRemoteConfigTest, AHalfWrittenFetchedFileIsRefusedAndRemoved) {
  backend.remoteConfig = {{"live_sessions_enabled", true}};
  auto config = make();
  waitForTask(config->fetchAndActivate());
  writeFile(config->fetchedPath(), "{\"live_sessions_enabled\": fal");
  EXPECT_THROW(waitForTask(config->activate()), std::runtime_error);
  EXPECT_TRUE(config->value("live_sessions_enabled").toBool()) << "the last good values stay";
  EXPECT_FALSE(QFile::exists(config->fetchedPath()));
  EXPECT_TRUE(make()->value("live_sessions_enabled").toBool());
}

TEST_F(HttpRemoteConfigTest, ADamagedActiveFileGivesTheDefaultsAndIsReported) {
  {
    const auto config = make();
    writeFile(config->activePath(), "{\"live_sessions_enabled\": tr");
  }
  const auto config = make();
  EXPECT_FALSE(config->value("live_sessions_enabled").toBool());
  ASSERT_EQ(crashes->records.size(), 1);
  EXPECT_FALSE(crashes->records[0].fatal);
  EXPECT_FALSE(make()->value("live_sessions_enabled").toBool());
  EXPECT_EQ(crashes->records.size(), 1) << "reported once, not at every start";
}

TEST_F(HttpRemoteConfigTest, WhatIsNotAFileInPlaceOfTheActiveOneIsRefusedOnce) {
  const QString path = make()->activePath();
  ASSERT_TRUE(QFile::link("/nonexistent/active.json", path));
  EXPECT_FALSE(make()->value("live_sessions_enabled").toBool());
  EXPECT_FALSE(make()->value("live_sessions_enabled").toBool());
  EXPECT_EQ(crashes->records.size(), 1);
  EXPECT_FALSE(QFileInfo(path).isSymLink());

  bool read = false;
  {
    const OfferedPipe pipe(path, "{\"live_sessions_enabled\": true}");
    ASSERT_TRUE(pipe.isValid());
    read = make()->value("live_sessions_enabled").toBool();
  }
  EXPECT_FALSE(read);
  EXPECT_EQ(crashes->records.size(), 2);
  EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(HttpRemoteConfigTest, OnlyHttpAddressesAreFetched) {
  for (const QString address : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not an address"}) {
    SCOPED_TRACE(address.toStdString());
    HttpRemoteConfig config(address);
    EXPECT_THROW(waitForTask(config.fetch()), std::runtime_error);
    EXPECT_FALSE(QFile::exists(config.fetchedPath()));
  }
}

// An answer that announces 300 MB and sends as fast as the reader takes it: counts what the
// reader accepted before it hung up.
class EndlessAnswerServer : public QTcpServer {
 public:
  static constexpr qint64 kAnnounced = 300LL * 1024 * 1024;
  static constexpr qint64 kChunk = 64 * 1024;

  EndlessAnswerServer() { listen(QHostAddress::LocalHost); }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1/config").arg(serverPort()); }
  qint64 sent() const { return m_sent; }

 private:
  void incomingConnection(qintptr descriptor) override {
    auto* socket = new QTcpSocket(this);
    socket->setSocketDescriptor(descriptor);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      if (!socket->readAll().contains("\r\n\r\n") || m_started) return;
      m_started = true;
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                    QByteArray::number(kAnnounced) + "\r\n\r\n{\"padding\": \"");
      writeMore(socket);
    });
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { writeMore(socket); });
  }

  void writeMore(QTcpSocket* socket) {
    while (socket->state() == QAbstractSocket::ConnectedState && m_sent < kAnnounced &&
           socket->bytesToWrite() < kChunk) {
      socket->write(QByteArray(kChunk, 'x'));
      m_sent += kChunk;
    }
  }

  bool m_started = false;
  qint64 m_sent = 0;
};

TEST_F(HttpRemoteConfigTest, AnAnswerPastTheLimitIsGivenUpWhileItArrives) {
  EndlessAnswerServer server;
  HttpRemoteConfig config(server.address());
  EXPECT_THROW(waitForTask(config.fetch()), std::runtime_error);
  EXPECT_FALSE(QFile::exists(config.fetchedPath()));
  // The limit plus what the two sockets' buffers hold; read whole, it would be all 300 MB.
  EXPECT_LT(server.sent(), 32LL * 1024 * 1024);
}

}  // namespace
