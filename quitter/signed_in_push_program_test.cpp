#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>

#include "platform/keychain_secure_store.h"
#include "platform/preference_store.h"
#include "quitter/usecase/credentials/api/credentials.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/child_test_process.h"
#include "testing/fake_backend.h"
#include "testing/private_session_bus.h"
#include "testing/test_notification_service.h"
#include "testing/wait_for_task.h"

namespace {

// Starting programs, D-Bus, the keyring and the socket are real I/O.
constexpr int kSignedInProgramWaitMs = 20000;
constexpr qint64 kSignedInProgramUserId = 77;
// Names the tokens the child stores; set only for it.
constexpr const char* kSessionWriterVariable = "VELMORA_SESSION_WRITER_TOKENS";

QString signedInProgram(const QString& relativePath) {
  return QCoreApplication::applicationDirPath() + "/" + relativePath;
}

// The running app of a signed-in person, on a home, a session bus and a keyring of its own:
// the session is stored as a sign-in leaves it, the push comes through the sending command and
// the notification reaches the desktop's notification service.
class SignedInProgramPushTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!QFile::exists(signedInProgram("quitter/velmora")) ||
        !QFile::exists(signedInProgram("platform/push_command/velmora-push"))) {
      GTEST_SKIP() << "velmora or velmora-push is not built";
    }
    if (m_bus.address().isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
    if (QStandardPaths::findExecutable("gnome-keyring-daemon").isEmpty()) {
      GTEST_SKIP() << "no Secret Service (gnome-keyring-daemon) to keep the tokens";
    }
    ASSERT_TRUE(m_service.start(m_bus.connect("service")));
    startKeyring();
    if (!m_keyringStarted) GTEST_SKIP() << "the keyring did not start on the private bus";
    m_session = m_backend.addSession();
    storeSignedInSession();
  }

  void TearDown() override {
    for (QProcess* process : {&m_app, &m_keyring}) {
      if (process->state() == QProcess::NotRunning) continue;
      process->kill();
      process->waitForFinished(kSignedInProgramWaitMs);
    }
  }

  // The environment every program of the test runs in: nothing reaches the person's desktop,
  // keyring or the real back end.
  QProcessEnvironment environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VELMORA_HOME", m_home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // A mention then shows as one notification of its author and text.
    environment.insert("VELMORA_PLATFORM", "ios");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    environment.insert("VELMORA_API_BASE", m_backend.baseAddress());
    return environment;
  }

  // An unlocked throw-away keyring answering on the private bus only.
  void startKeyring() {
    QDir keyringHome(m_keyringHome.path());
    ASSERT_TRUE(keyringHome.mkpath("data/keyrings"));
    ASSERT_TRUE(keyringHome.mkpath("runtime"));
    QFile::setPermissions(keyringHome.filePath("runtime"), QFileDevice::ReadOwner |
                                                               QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner);
    QProcessEnvironment keyringEnvironment = environment();
    keyringEnvironment.insert("HOME", m_keyringHome.path());
    keyringEnvironment.insert("XDG_DATA_HOME", keyringHome.filePath("data"));
    keyringEnvironment.insert("XDG_RUNTIME_DIR", keyringHome.filePath("runtime"));
    m_keyring.setProcessEnvironment(keyringEnvironment);
    m_keyring.setProcessChannelMode(QProcess::MergedChannels);
    m_keyring.start("gnome-keyring-daemon",
                    {"--foreground", "--unlock", "--components=secrets"});
    ASSERT_TRUE(m_keyring.waitForStarted(kSignedInProgramWaitMs));
    m_keyring.write("throwaway");
    m_keyring.closeWriteChannel();
    QDBusConnection probe = m_bus.connect("probe");
    m_keyringStarted = QTest::qWaitFor(
        [&] {
          return m_keyring.state() == QProcess::Running &&
                 probe.interface()->isServiceRegistered("org.freedesktop.secrets");
        },
        kSignedInProgramWaitMs);
  }

  // A child of this executable keeps the session through the app's own stores: it must talk to
  // the private bus from its start, which this process cannot.
  void storeSignedInSession() {
    QProcessEnvironment writer = environment();
    writer.insert(kSessionWriterVariable, m_session.accessToken + " " + m_session.refreshToken);
    ChildTestProcess child("SignedInSessionWriter.*", writer);
    ASSERT_TRUE(child.startAndWaitFor("SESSION STORED")) << child.output().toStdString();
  }

  void startApp() {
    m_app.setProcessEnvironment(environment());
    m_app.setProcessChannelMode(QProcess::MergedChannels);
    m_app.start(signedInProgram("quitter/velmora"), {});
    ASSERT_TRUE(m_app.waitForStarted(kSignedInProgramWaitMs));
  }

  // Runs velmora-push as a person would; its exit code and what it said.
  std::pair<int, QString> push(const QStringList& arguments) {
    QProcess command;
    command.setProcessEnvironment(environment());
    command.setProcessChannelMode(QProcess::MergedChannels);
    command.start(signedInProgram("platform/push_command/velmora-push"), arguments);
    // This process answers the app's notifications meanwhile: wait on events, not blocked.
    if (!QTest::qWaitFor([&] { return command.state() == QProcess::NotRunning; },
                         kSignedInProgramWaitMs)) {
      return {-1, "velmora-push hung"};
    }
    return {command.exitCode(), QString::fromUtf8(command.readAll())};
  }

  // The registrations of the device's push token that the back end took, in order.
  QStringList registeredPushTokens() const {
    QStringList tokens;
    for (const FakeBackend::Request& request : m_backend.requestsTo("newPushFCM")) {
      tokens.append(request.formValue("registrationId").value_or(QString()));
    }
    return tokens;
  }

  bool waitForRegistrations(qsizetype count) {
    return QTest::qWaitFor([&] { return registeredPushTokens().size() >= count; },
                           kSignedInProgramWaitMs);
  }

  QString appOutput() {
    m_output += QString::fromUtf8(m_app.readAll());
    return m_output;
  }

  QTemporaryDir m_home;
  QTemporaryDir m_keyringHome;
  PrivateSessionBus m_bus;
  TestNotificationService m_service;
  QProcess m_keyring;
  bool m_keyringStarted = false;
  FakeBackend m_backend;
  FakeBackend::Session m_session;
  QProcess m_app;
  QString m_output;
};

TEST_F(SignedInProgramPushTest, AMentionPushedThroughTheCommandIsShownOnTheDesktop) {
  startApp();
  // Registering the token needs the loaded session: after it, the app knows who is signed in.
  ASSERT_TRUE(waitForRegistrations(1)) << appOutput().toStdString();

  const QJsonObject mention{{"messageType", "mention"}, {"targetUserId", kSignedInProgramUserId},
                            {"i", 9001},               {"f", "lynx"},
                            {"t", "hola"},             {"l", "es"},
                            {"w", qint64(1735732800000)}};
  const auto [exitCode, said] =
      push({QString::fromUtf8(QJsonDocument(mention).toJson(QJsonDocument::Compact))});
  ASSERT_EQ(exitCode, 0) << said.toStdString();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !m_service.notifications.isEmpty(); },
                              kSignedInProgramWaitMs))
      << appOutput().toStdString();
  EXPECT_EQ(m_service.notifications.size(), 1);
  EXPECT_EQ(m_service.notifications.first().summary, "lynx");
  EXPECT_EQ(m_service.notifications.first().body, "hola");
  EXPECT_EQ(m_app.state(), QProcess::Running);

  // A mention of another account is not this person's: nothing more is shown.
  QJsonObject otherAccount = mention;
  otherAccount["targetUserId"] = kSignedInProgramUserId + 1;
  otherAccount["i"] = 9002;
  ASSERT_EQ(push({QString::fromUtf8(QJsonDocument(otherAccount).toJson(QJsonDocument::Compact))})
                .first,
            0);
  const QJsonObject invitation{{"messageType", "new-invitation"},
                               {"targetUserId", kSignedInProgramUserId},
                               {"buddyNick", "otter"},
                               {"invitationId", 42}};
  ASSERT_EQ(push({QString::fromUtf8(QJsonDocument(invitation).toJson(QJsonDocument::Compact))})
                .first,
            0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return m_service.notifications.size() >= 2; },
                              kSignedInProgramWaitMs))
      << appOutput().toStdString();
  EXPECT_EQ(m_service.notifications.size(), 2) << "the other account's mention is not shown";
  EXPECT_EQ(m_service.notifications.last().summary, "New buddy invitation");

  const QString output = appOutput();
  EXPECT_FALSE(output.contains(m_session.accessToken)) << "no token is logged";
  EXPECT_FALSE(output.contains(m_session.refreshToken)) << "no token is logged";
}

TEST_F(SignedInProgramPushTest, TheSignedInAppRegistersItsPushTokenAndEachNewOne) {
  startApp();
  ASSERT_TRUE(waitForRegistrations(1)) << appOutput().toStdString();
  const QString first = registeredPushTokens().first();
  EXPECT_FALSE(first.isEmpty());
  const FakeBackend::Request request = m_backend.requestsTo("newPushFCM").first();
  EXPECT_EQ(request.header("Authorization"), "Bearer " + m_session.accessToken.toUtf8())
      << "the stored session's token";

  ASSERT_EQ(push({"--refresh-token"}).first, 0);
  ASSERT_TRUE(waitForRegistrations(2)) << appOutput().toStdString();
  EXPECT_EQ(registeredPushTokens().size(), 2);
  EXPECT_NE(registeredPushTokens().last(), first);
  EXPECT_FALSE(registeredPushTokens().last().isEmpty());
}

// Runs only as the child of the tests above: keeps their session in the app's stores on the
// private bus named by the environment.
TEST(SignedInSessionWriter, StoresTheSessionOfTheParentTest) {
  const QStringList tokens = qEnvironmentVariable(kSessionWriterVariable).split(' ');
  if (tokens.size() != 2) GTEST_SKIP() << "runs only as the child of SignedInProgramPushTest";
  CredentialsDatabase credentials(
      std::make_shared<PreferenceStore>(PreferenceStore::defaultPath()),
      std::make_shared<KeychainSecureStore>());
  waitForTask(credentials.saveCredentials(Credentials(kSignedInProgramUserId, QString("heron"), true,
                                                      std::nullopt, QString("heron@example.org"),
                                                      tokens[0], tokens[1])));
  ASSERT_EQ(waitForTask(KeychainSecureStore().read(CredentialsDatabase::kAccessTokenEntry)),
            tokens[0]);
  std::printf("SESSION STORED\n");
  std::fflush(stdout);
}

}  // namespace
