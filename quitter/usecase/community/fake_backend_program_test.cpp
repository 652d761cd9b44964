/*
 * Starts the fake back end as a separate process and drives app clients against the address it
 * prints. The clients share one virtual clock and one forwarding session, so a test has to point
 * the session at a client's credentials before acting for that person. New messages are then
 * fetched by moving the clock and letting the event loop run.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTcpServer>

#include "common/utils/dart_json.h"
#include "quitter/usecase/community/chat_test_support.h"
#include "quitter/usecase/community/choose_nick_api_call.h"
#include "testing/qt_printers.h"

namespace {

QString fakeBackendProgram() {
  return QCoreApplication::applicationDirPath() +
         "/testing/fake_backend_program/velmora-fake-backend";
}

// Two app instances against the fake back end run as the program people use.
class FakeBackendProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping leaves SetUp at once, but TearDown still runs; it then finds no clients and no
    // running process.
    if (!QFile::exists(fakeBackendProgram())) GTEST_SKIP() << "velmora-fake-backend is not built";
    ServiceRegistry::instance().registerSingleton<SessionProvider>(session);
  }
  void TearDown() override {
    QList<std::shared_ptr<PreferenceStore>> stores;
    for (const auto& client : clients) {
      // Polling is cancelled and background work drained while the program is still up; the
      // program is stopped and the registry reset only afterwards.
      client->manager->cancel();
      stores << client->preferences;
    }
    drainBackgroundWork(stores);
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished();
    }
    ServiceRegistry::instance().reset();
  }

  // Starts the program; its address, or empty when it did not come up.
  QString start(const QString& port) {
    // With port "0" the system picks a free port, which is why the address has to be read from the
    // program's output.
    program.start(fakeBackendProgram(), {"--port", port});
    if (!program.waitForReadyRead(10000)) return {};
    const QString line = QString::fromUtf8(program.readLine()).trimmed();
    // The prefix "listening on " is 13 characters long, so mid(13) leaves just the address.
    return line.startsWith("listening on ") ? line.mid(13) : QString();
  }

  // The returned reference stays valid when more clients are added, because the vector holds
  // pointers and only those move.
  ChatClient& addClient(const QString& address) {
    homes.push_back(std::make_unique<QTemporaryDir>());
    clients.push_back(std::make_unique<ChatClient>(homes.back()->path(), clock, "en", address));
    return *clients.back();
  }

  // Signs up by e-mail and chooses the nick, as a person would in the app.
  void signUpWithNick(ChatClient& client, const QString& address, const QString& nick) {
    // The session must follow the client signing up, or the later requests would use another
    // person's credentials.
    session->target = client.credentials;
    auto http = std::make_shared<VelmoraApiClient>(
        VelmoraApiClient::Settings{address, std::chrono::seconds(10), std::chrono::seconds(20)});
    RequestParameters signUp{{"email", nick + "@example.org"}, {"password", "Secret123"},
                             {"locale", "en"}};
    const QVariantMap reply =
        DartJson::decode(waitForTask(http->doPost("users/createV3", signUp, false)).toUtf8())
            .toMap();
    const QVariantMap tokens = reply.value("tokens").toMap();
    // The tokens are saved before the nick is chosen, since that request acts for the signed-in
    // account.
    waitForTask(client.credentials->saveCredentials(
        Credentials(reply.value("profile").toMap().value("id").toLongLong(), std::nullopt, true,
                    {}, {}, tokens.value("accessToken").toString(),
                    tokens.value("refreshToken").toString())));
    const PrivateProfile profile = waitForTask(ChooseNickApiCall(http).launch(nick));
    // Reading the nick without a check relies on the reply containing one; a rejected nick throws
    // in the line before.
    waitForTask(client.credentials->saveNick(*profile.nick()));
  }

  // Moves the virtual clock by one second, then spends at least 20 times 5 ms of real time in the
  // event loop so that network replies can arrive.
  void nextCycle() {
    clock->advance(std::chrono::milliseconds(1000));
    for (int i = 0; i < 20; ++i) QTest::qWait(5);
  }

  QProcess program;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<ForwardingSession> session = std::make_shared<ForwardingSession>();
  // Declared before the clients so that the directories are destroyed after them.
  std::vector<std::unique_ptr<QTemporaryDir>> homes;
  std::vector<std::unique_ptr<ChatClient>> clients;
};

TEST_F(FakeBackendProgramTest, TwoAppsChatThroughTheProgram) {
  const QString address = start("0");
  ASSERT_FALSE(address.isEmpty()) << program.readAllStandardError().toStdString();
  ChatClient& ana = addClient(address);
  ChatClient& bo = addClient(address);
  // A nick and a text with markup show that both arrive as plain characters, neither stripped nor
  // escaped.
  signUpWithNick(ana, address, "<i>n</i>");
  signUpWithNick(bo, address, "bo");
  for (ChatClient* client : {&ana, &bo}) {
    waitForTask(client->manager->fetchPreviousMessages());
    client->manager->startFetchingNewMessages();
  }

  session->target = ana.credentials;
  waitForTask(ana.postMessage->launch({"lid-of-ana-00001", "<b>x</b> @bo"}, std::nullopt));
  nextCycle();
  nextCycle();
  // This has to be an assertion that stops the test, as the next line reads the first row.
  ASSERT_EQ(bo.texts(bo.newRows), QStringList{"<b>x</b> @bo"});
  EXPECT_EQ(std::get<ChatMessage>(bo.newRows.first()).nick, "<i>n</i>");

  session->target = bo.credentials;
  waitForTask(bo.postMessage->launch({"lid-of-bo-000001", "hi"}, std::nullopt));
  nextCycle();
  nextCycle();
  // The sender's own message is among her new rows too, ahead of the answer.
  EXPECT_EQ(ana.texts(ana.newRows), (QStringList{"<b>x</b> @bo", "hi"}));
}

TEST_F(FakeBackendProgramTest, APortInUseEndsTheProgramSayingSo) {
  QTcpServer taken;
  ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
  EXPECT_TRUE(start(QString::number(taken.serverPort())).isEmpty());
  // The start can return while the process is still ending. The state is checked first because
  // waitForFinished returns false for a process that has already finished.
  ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(10000));
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(program.readAllStandardError().contains("cannot listen"));
}

}  // namespace
