#include "quitter/background_push_worker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "platform/local_push_messaging.h"
#include "platform/push_frame_reader.h"
#include "platform/push_message_sender.h"
#include "testing/private_session_bus.h"

namespace {

// Starting the program and the socket are real I/O.
constexpr int kProgramWaitMs = 20000;

QString velmoraProgram() { return QCoreApplication::applicationDirPath() + "/quitter/velmora"; }

// The app itself, on a home and a session bus of its own, without a screen.
class VelmoraProgramPushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(velmoraProgram())) GTEST_SKIP() << "velmora is not built";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_HOME", m_home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    environment.insert("VELMORA_API_BASE", "http://127.0.0.1:9/velmora-server");
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
  }

  void TearDown() override {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished(kProgramWaitMs);
    }
  }

  void writeRaw(const QByteArray& bytes) {
    QLocalSocket socket;
    socket.connectToServer(LocalPushMessaging::socketPath(m_home.path()));
    ASSERT_TRUE(socket.waitForConnected(kProgramWaitMs));
    socket.write(bytes);
    while (socket.bytesToWrite() > 0) ASSERT_TRUE(socket.waitForBytesWritten(kProgramWaitMs));
    socket.disconnectFromServer();
  }

  QString crashReports() const {
    QFile file(m_home.path() + "/crash_reports.jsonl");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir m_home;
  PrivateSessionBus m_bus;
  QProcess m_process;
};

QByteArray lengthThen(quint32 length, const QByteArray& body) {
  QByteArray bytes(4, '\0');
  qToBigEndian<quint32>(length, bytes.data());
  return bytes + body;
}

TEST_F(VelmoraProgramPushTest, BrokenFramesLeaveTheRunningAppTakingPushes) {
  m_process.start(velmoraProgram(), {});
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QFile::exists(LocalPushMessaging::socketPath(m_home.path())); },
      kProgramWaitMs))
      << m_process.readAll().toStdString();
  writeRaw(lengthThen(9, "{not json"));
  writeRaw(lengthThen(PushFrameReader::kMaxFrameSize + 1, QByteArray(64, 'x')));
  writeRaw(lengthThen(40, "{\"data\":{\"mess"));
  writeRaw(lengthThen(0, {}));
  writeRaw(lengthThen(11, "[\"data\", 1]"));
  QByteArray output;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        output += m_process.readAll();
        return output.count("Push message dropped") == 5;
      },
      kProgramWaitMs))
      << output.toStdString();
  EXPECT_EQ(PushMessageSender::send(m_home.path(),
                                    PushMessageSender::dataFrame(R"({"messageType":"debug",)"
                                                                 R"("targetUserId":1})")),
            "")
      << "the socket still takes pushes";
  EXPECT_FALSE(m_process.waitForFinished(500)) << "still running";
  EXPECT_EQ(m_process.state(), QProcess::Running);
}

TEST_F(VelmoraProgramPushTest, TheWorkerHandlesAMessageOnItsOwnAndReportsOneItCannotRead) {
  m_process.start(velmoraProgram(), {QStringLiteral("--") + BackgroundPushWorker::kOption});
  m_process.write(R"({"message":"{\"messageType\":\"quiz\",\"targetUserId\":1}"})");
  m_process.closeWriteChannel();
  ASSERT_TRUE(m_process.waitForFinished(kProgramWaitMs));
  EXPECT_EQ(m_process.exitCode(), 1);
  EXPECT_TRUE(crashReports().contains("Unknown message type: quiz")) << crashReports().toStdString();

  // Signed out: a message for an account is dropped without a word.
  m_process.start(velmoraProgram(), {QStringLiteral("--") + BackgroundPushWorker::kOption});
  m_process.write(R"({"message":"{\"messageType\":\"debug\",\"targetUserId\":1}"})");
  m_process.closeWriteChannel();
  ASSERT_TRUE(m_process.waitForFinished(kProgramWaitMs));
  EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(m_process.exitCode(), 0) << m_process.readAll().toStdString();
  // The worker kept to the app's stores: analytics of a background push in the same home.
  QFile analytics(m_home.path() + "/analytics_events.jsonl");
  ASSERT_TRUE(analytics.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(analytics.readAll()).count("push_background_ios"), 2);
}

}  // namespace
