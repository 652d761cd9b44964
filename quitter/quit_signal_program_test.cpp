#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#include "testing/private_session_bus.h"

namespace {

// Starting the app is real I/O.
constexpr int kQuitSignalProgramWaitMs = 30000;

QString quitSignalProgram() { return QCoreApplication::applicationDirPath() + "/quitter/velmora"; }

// The app started without a screen, then stopped by a signal as a session or a terminal does.
class QuitSignalProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(quitSignalProgram())) GTEST_SKIP() << "velmora is not built";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_HOME", m_home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    environment.insert("VELMORA_API_BASE", "http://127.0.0.1:9/velmora-server");
    environment.insert("QT_LOGGING_RULES", "velmora.app.debug=true");
    m_app.setProcessEnvironment(environment);
    m_app.setProcessChannelMode(QProcess::MergedChannels);
  }

  void TearDown() override {
    if (m_app.state() == QProcess::NotRunning) return;
    m_app.kill();
    m_app.waitForFinished(kQuitSignalProgramWaitMs);
  }

  QTemporaryDir m_home;
  PrivateSessionBus m_bus;
  QProcess m_app;
};

TEST_F(QuitSignalProgramTest, TermAndIntEndTheAppAsItsOwnQuitDoes) {
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    m_app.start(quitSignalProgram(), {});
    QByteArray output;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          output += m_app.readAll();
          return output.contains("The window is shown");
        },
        kQuitSignalProgramWaitMs))
        << output.toStdString();
    ASSERT_TRUE(QFile::exists(m_home.filePath("preferences.sqlite-wal"))) << "the store is open";

    ::kill(static_cast<pid_t>(m_app.processId()), signalNumber);
    ASSERT_TRUE(m_app.waitForFinished(kQuitSignalProgramWaitMs)) << signalNumber;
    output += m_app.readAll();
    EXPECT_EQ(m_app.exitStatus(), QProcess::NormalExit) << signalNumber << output.toStdString();
    EXPECT_EQ(m_app.exitCode(), 0) << signalNumber << output.toStdString();
    // A closed store has folded its log into the file; the home is free for the next start.
    EXPECT_FALSE(QFile::exists(m_home.filePath("preferences.sqlite-wal"))) << signalNumber;
    EXPECT_FALSE(QFile::exists(m_home.filePath("velmora.lock"))) << signalNumber;
  }
}

}  // namespace
