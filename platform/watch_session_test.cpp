/*
 * Runs the phone's and the watch's end of the link against each other over a real local socket in
 * temporary folders. Where a test has to see or forge the bytes, one end is a plain socket or
 * server driven by hand with PushFrameReader frames. Delegate calls and send results arrive on the
 * link's thread, so they are gathered under a mutex while the test's thread waits in
 * QTest::qWaitFor, which keeps its event loop running. The restart tests destroy a session and
 * make another on the same home folder, so what survives has to come from files there.
 */
#include "platform/watch_session.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/phone_watch_session.h"
#include "platform/push_frame_reader.h"
#include "platform/watch_link.h"
#include "testing/log_capture.h"

namespace {

// Local sockets and the link's thread are real: this long before a test gives up.
constexpr int kWatchLinkWaitMs = 5000;

// Gives -1 when stat fails, which equals no expected mode, so a missing file fails the check.
int watchLinkFileMode(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  // The mask drops the file type but keeps the permission, set-id and sticky bits: a socket whose
  // st_mode is 0140600 gives 0600.
  return static_cast<int>(status.st_mode & 07777);
}

// What the session told its delegate, in order, and on which thread.
class RecordingWatchDelegate : public WatchSessionDelegate {
 public:
  // One delegate call; the dictionary is empty for an activation.
  struct Call {
    QString what;
    QJsonObject dictionary;
    bool onMainThread;
  };

  // Every state but activated is recorded as "not activated", and the error text is dropped.
  void activationDidComplete(WatchActivationState state, const QString&) override {
    record(state == WatchActivationState::activated ? "activated" : "not activated", {});
  }
  // Answers at once, on the calling thread, by wrapping the message itself, so a test can tell
  // from the reply which message was answered. The call is recorded first: whoever sees the reply
  // also finds the call in the list.
  void didReceiveMessage(const QJsonObject& message, const ReplyHandler& replyHandler) override {
    record("message with reply", message);
    replyHandler({{"answered", message}});
  }
  void didReceiveMessage(const QJsonObject& message) override { record("message", message); }
  void didReceiveApplicationContext(const QJsonObject& context) override {
    record("context", context);
  }
  void didReceiveUserInfo(const QJsonObject& userInfo) override { record("user info", userInfo); }

  // Returns a copy made under the lock, so a test can walk through it while the link's thread goes
  // on appending.
  QList<Call> calls() const {
    const QMutexLocker lock(&m_mutex);
    return m_calls;
  }
  QStringList names() const {
    QStringList names;
    for (const Call& call : calls()) names.append(call.what);
    return names;
  }
  // True as soon as at least this many calls are recorded. Later calls may still follow, so a test
  // counts the activation too: one activation and two contexts need waitFor(3).
  bool waitFor(int count) const {
    return QTest::qWaitFor([&] { return calls().size() >= count; }, kWatchLinkWaitMs);
  }

 private:
  // The thread is compared here, inside the delegate call, because the test's thread could not
  // find out afterwards who made it.
  void record(const QString& what, const QJsonObject& dictionary) {
    const QMutexLocker lock(&m_mutex);
    m_calls.append({what, dictionary, QThread::currentThread() == qApp->thread()});
  }

  mutable QMutex m_mutex;
  QList<Call> m_calls;
};

// The outcome of one sendMessage, filled on the link's thread.
struct WatchSendOutcome {
  // Guards the three fields below, which the link's thread writes while the test polls done().
  QMutex mutex;
  std::optional<QJsonObject> reply;
  std::optional<QString> error;
  bool onLinkThread = false;

  // Either handler ends the wait, so a test that expects a reply fails quickly on an error instead
  // of timing out.
  bool done() {
    const QMutexLocker lock(&mutex);
    return reply || error;
  }
};

// Each test gets its own fixture and so its own empty folders. In the tests the delegate is
// declared before the watch that uses it: locals are destroyed in reverse, so the session is gone
// before the delegate it calls.
class WatchSessionTest : public ::testing::Test {
 protected:
  WatchSession::Setup watchSetup(const QString& home) {
    WatchSession::Setup setup;
    setup.linkFolder = m_link;
    setup.home = home;
    // A short retry keeps the tests quick in which the phone starts late, restarts or is refused.
    setup.reconnectInterval = std::chrono::milliseconds(10);
    return setup;
  }

  // An empty check leaves the phone's own rule for peers in force, which the test with a process
  // of another user relies on. The link folder need not exist before this: listen() makes it.
  std::unique_ptr<PhoneWatchSession> startPhone(PhoneWatchSession::PeerCheck peerCheck = {}) {
    auto phone = std::make_unique<PhoneWatchSession>(
        PhoneWatchSession::Setup{m_link, m_phoneHome.path(), std::move(peerCheck)});
    QString error;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this helper has to return
    // the phone.
    EXPECT_TRUE(phone->listen(&error)) << error.toStdString();
    return phone;
  }

  // A phone that counts the messages it hears.
  std::unique_ptr<PhoneWatchSession> startCountingPhone(int& heard,
                                                        PhoneWatchSession::PeerCheck check = {}) {
    auto phone = startPhone(std::move(check));
    // The handler keeps a reference to the counter, so the caller declares the counter before the
    // phone and it outlives the handler.
    phone->setMessageHandler([&heard](const QJsonObject&) {
      ++heard;
      return QJsonObject();
    });
    return phone;
  }

  // A watch's end driven by hand.
  bool connectRawWatch(QLocalSocket& rawWatch) {
    rawWatch.connectToServer(WatchLink::socketPath(m_link));
    return rawWatch.waitForConnected(kWatchLinkWaitMs);
  }

  std::unique_ptr<WatchSession> startWatch(RecordingWatchDelegate& delegate) {
    auto watch = std::make_unique<WatchSession>(watchSetup(m_watchHome.path()));
    // Set before activate(), since the link's thread reports the activation to the delegate and
    // could otherwise do so before there is one.
    watch->setDelegate(&delegate);
    watch->activate();
    return watch;
  }

  // Sends and waits for the outcome. The handlers hold references to outcome and watch, so both
  // belong to the caller and outlive this call.
  static void send(WatchSession& watch, const QJsonObject& message, WatchSendOutcome& outcome) {
    watch.sendMessage(
        message,
        [&outcome, &watch](const QJsonObject& reply) {
          const QMutexLocker lock(&outcome.mutex);
          // Set under the same lock as the reply, so a test that has seen done() return true also
          // sees the right thread flag.
          outcome.onLinkThread = watch.isLinkThread();
          outcome.reply = reply;
        },
        [&outcome, &watch](const QString& error) {
          const QMutexLocker lock(&outcome.mutex);
          outcome.onLinkThread = watch.isLinkThread();
          outcome.error = error;
        });
    // ASSERT leaves only this helper on a timeout. The caller goes on, and its own checks then
    // fail on the empty outcome.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.done(); }, kWatchLinkWaitMs));
  }

  // A phone's end driven by hand, and a watch connected to it.
  struct RawPhone {
    // The server comes first so that it is destroyed last, after the watch that is connected to
    // it.
    QLocalServer server;
    // Owned by the server, which is the parent of the sockets it hands out, so it is not deleted
    // here.
    QLocalSocket* connection = nullptr;
    // Declared before the watch, so that it outlives the session that calls it.
    RecordingWatchDelegate delegate;
    std::unique_ptr<WatchSession> watch;
  };

  bool connectToRawPhone(RawPhone& phone) {
    // No PhoneWatchSession runs here to make the folder, and listen() cannot create the socket
    // without it.
    QDir().mkpath(m_link);
    if (!phone.server.listen(WatchLink::socketPath(m_link))) return false;
    phone.watch = startWatch(phone.delegate);
    // This blocks without running the event loop, which works because the watch connects from its
    // own thread.
    if (!phone.server.waitForNewConnection(kWatchLinkWaitMs)) return false;
    phone.connection = phone.server.nextPendingConnection();
    // The raw phone has written nothing yet, so reaching it takes only the connection and no
    // greeting.
    return waitReachable(*phone.watch);
  }

  // With false it waits for the link to be lost, which a test needs before it can prove a
  // reconnect.
  static bool waitReachable(const WatchSession& watch, bool reachable = true) {
    return QTest::qWaitFor([&] { return watch.isReachable() == reachable; }, kWatchLinkWaitMs);
  }

  QTemporaryDir m_root;
  // Built from m_root, so it has to stay declared after it. The folder itself is not made here.
  QString m_link = m_root.path() + "/link";
  QTemporaryDir m_phoneHome;
  QTemporaryDir m_watchHome;
};

TEST_F(WatchSessionTest, TheLinkIsAPrivateFolderWithTheOwnersSocket) {
  const auto phone = startPhone();
  EXPECT_EQ(watchLinkFileMode(m_link), 0700);
  EXPECT_EQ(watchLinkFileMode(WatchLink::socketPath(m_link)), 0600);
}

TEST_F(WatchSessionTest, ActivationCompletesWithoutThePhoneWhichIsThenNotReachable) {
  RecordingWatchDelegate delegate;
  const auto watch = startWatch(delegate);
  // The one call is the activation, which must come although nothing listens on the socket.
  ASSERT_TRUE(delegate.waitFor(1));
  EXPECT_EQ(delegate.names(), QStringList{"activated"});
  EXPECT_FALSE(delegate.calls().first().onMainThread) << "on the link's thread";
  EXPECT_EQ(watch->activationState(), WatchActivationState::activated);
  EXPECT_FALSE(watch->isReachable());
  WatchSendOutcome outcome;
  // The send fails for want of a phone, yet its error handler still has to run on the link's
  // thread, like any other outcome.
  send(*watch, {{"updateRequest", ""}}, outcome);
  EXPECT_EQ(outcome.error, "the phone is not reachable");
  EXPECT_TRUE(outcome.onLinkThread);
}

TEST_F(WatchSessionTest, AMessageBeforeActivationFails) {
  // Neither a delegate nor activate(): the send must still end through its error handler, or
  // send() runs into its timeout.
  WatchSession watch(watchSetup(m_watchHome.path()));
  WatchSendOutcome outcome;
  send(watch, {{"updateRequest", ""}}, outcome);
  EXPECT_EQ(outcome.error, "the session is not activated");
}

TEST_F(WatchSessionTest, TheWatchReachesAPhoneThatStartsLaterAndGetsItsReply) {
  RecordingWatchDelegate delegate;
  const auto watch = startWatch(delegate);
  // Waiting for the activation first makes sure that the phone really starts after the watch has
  // begun looking for it.
  ASSERT_TRUE(delegate.waitFor(1));
  const auto phone = startPhone();
  QList<QJsonObject> heard;
  phone->setMessageHandler([&](const QJsonObject& message) {
    heard.append(message);
    return QJsonObject{{"quitterJsonString", "{}"}};
  });
  ASSERT_TRUE(waitReachable(*watch));
  // Each end learns of the connection by itself, so the watch being reachable does not yet mean
  // that the phone has taken it in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return phone->isReachable(); }, kWatchLinkWaitMs));
  WatchSendOutcome outcome;
  send(*watch, {{"updateRequest", ""}, {"lastAppleWatchAppOpenDate", "2024-05-01"}}, outcome);
  EXPECT_EQ(outcome.reply, (QJsonObject{{"quitterJsonString", "{}"}}));
  EXPECT_TRUE(outcome.onLinkThread);
  EXPECT_EQ(heard, (QList<QJsonObject>{
                       {{"updateRequest", ""}, {"lastAppleWatchAppOpenDate", "2024-05-01"}}}));
}

TEST_F(WatchSessionTest, APhoneWithoutAnAnswerSendsAnError) {
  RecordingWatchDelegate delegate;
  // No message handler is set, so the phone has to refuse the request explicitly rather than leave
  // the watch waiting.
  const auto phone = startPhone();
  const auto watch = startWatch(delegate);
  ASSERT_TRUE(waitReachable(*watch));
  WatchSendOutcome outcome;
  send(*watch, {{"updateRequest", ""}}, outcome);
  EXPECT_EQ(outcome.error, "the phone does not answer messages");
}

TEST_F(WatchSessionTest, APendingMessageFailsWhenTheLinkEnds) {
  // A phone that reads the request and goes away without answering.
  RawPhone silentPhone;
  ASSERT_TRUE(connectToRawPhone(silentPhone));
  QLocalSocket* accepted = silentPhone.connection;
  WatchSendOutcome outcome;
  // Called directly and not through send(), which would wait for an outcome that comes only after
  // the abort below.
  silentPhone.watch->sendMessage(
      {{"updateRequest", ""}}, [&](const QJsonObject& reply) {
        const QMutexLocker lock(&outcome.mutex);
        outcome.reply = reply;
      },
      [&](const QString& error) {
        const QMutexLocker lock(&outcome.mutex);
        outcome.error = error;
      });
  // Once bytes have arrived, the request is surely on its way and pending. Aborting earlier could
  // end in the error for an unreachable phone instead.
  ASSERT_TRUE(QTest::qWaitFor([&] { return accepted->bytesAvailable() > 0; }, kWatchLinkWaitMs));
  accepted->abort();
  ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.done(); }, kWatchLinkWaitMs));
  EXPECT_EQ(outcome.error, "the link to the phone ended");
  EXPECT_FALSE(outcome.reply);
}

TEST_F(WatchSessionTest, ThePhonesMessagesContextAndUserInfoReachTheDelegateInOrder) {
  const auto phone = startPhone();
  RecordingWatchDelegate delegate;
  const auto watch = startWatch(delegate);
  ASSERT_TRUE(waitReachable(*watch));
  ASSERT_TRUE(QTest::qWaitFor([&] { return phone->isReachable(); }, kWatchLinkWaitMs));
  ASSERT_TRUE(phone->sendMessage({{"n", 1}}));
  ASSERT_TRUE(phone->updateApplicationContext({{"n", 2}}));
  phone->transferUserInfo({{"n", 3}});
  phone->transferUserInfo({{"n", 4}});
  // One activation and four calls from the phone. Message, context and user info are different
  // kinds of call, yet they must keep the order 1, 2, 3, 4 in which they were sent.
  ASSERT_TRUE(delegate.waitFor(5));
  EXPECT_EQ(delegate.names(),
            (QStringList{"activated", "message", "context", "user info", "user info"}));
  QList<int> numbers;
  for (const auto& call : delegate.calls().mid(1)) numbers.append(call.dictionary.value("n").toInt());
  EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4}));
  EXPECT_EQ(watch->receivedApplicationContext(), (QJsonObject{{"n", 2}}));
}

TEST_F(WatchSessionTest, UserInfoWaitsInOrderForAWatchToConnect) {
  const auto phone = startPhone();
  phone->transferUserInfo({{"n", 1}});
  phone->transferUserInfo({{"n", 2}});
  phone->transferUserInfo({{"n", 3}});
  // A message is not queued, unlike user info. Had it been kept, its 0 would turn up among the
  // numbers below.
  EXPECT_FALSE(phone->sendMessage({{"n", 0}})) << "no watch to send to";
  RecordingWatchDelegate delegate;
  const auto watch = startWatch(delegate);
  // One activation and the three queued items.
  ASSERT_TRUE(delegate.waitFor(4));
  QList<int> numbers;
  for (const auto& call : delegate.calls().mid(1)) {
    EXPECT_EQ(call.what, "user info");
    numbers.append(call.dictionary.value("n").toInt());
  }
  EXPECT_EQ(numbers, (QList<int>{1, 2, 3}));
}

TEST_F(WatchSessionTest, TheLatestContextWinsAndIsKeptAcrossRestartsOnBothSides) {
  {
    // This phone ends with the block, so the next one can know the context only from the phone's
    // home folder.
    const auto phone = startPhone();
    ASSERT_TRUE(phone->updateApplicationContext({{"v", "old"}}));
    ASSERT_TRUE(phone->updateApplicationContext({{"v", "new"}}));
  }
  // The phone starts again and hands its kept context to a watch that connects.
  auto phone = startPhone();
  EXPECT_EQ(phone->applicationContext(), (QJsonObject{{"v", "new"}}));
  {
    RecordingWatchDelegate delegate;
    const auto watch = startWatch(delegate);
    ASSERT_TRUE(delegate.waitFor(2));
    // Exactly one context: "old" was replaced before a watch connected and must not be delivered.
    EXPECT_EQ(delegate.names(), (QStringList{"activated", "context"}));
    EXPECT_EQ(delegate.calls().at(1).dictionary, (QJsonObject{{"v", "new"}}));
  }
  // The watch starts again while the phone is gone: the context is there at activation.
  phone.reset();
  // With the phone gone, the context can come only from the file that the previous watch left in
  // its home folder.
  RecordingWatchDelegate delegate;
  const auto watch = startWatch(delegate);
  ASSERT_TRUE(delegate.waitFor(1));
  EXPECT_EQ(watch->receivedApplicationContext(), (QJsonObject{{"v", "new"}}));
  EXPECT_FALSE(watch->isReachable());
  EXPECT_EQ(watchLinkFileMode(m_watchHome.path() + "/watch/received_application_context.json"),
            0600);
}

TEST_F(WatchSessionTest, ABurstOfContextsReachesTheDelegateAndTheNewestIsKept) {
  auto phone = startPhone();
  RecordingWatchDelegate delegate;
  auto watch = startWatch(delegate);
  ASSERT_TRUE(delegate.waitFor(1));
  ASSERT_TRUE(waitReachable(*watch));
  constexpr int kBurst = 300;
  for (int i = 1; i <= kBurst; ++i) ASSERT_TRUE(phone->updateApplicationContext({{"v", i}}));
  // 1 + 300 = 301 calls: updates sent to a connected watch arrive one by one and are not merged
  // into the latest.
  ASSERT_TRUE(delegate.waitFor(1 + kBurst));
  EXPECT_EQ(delegate.calls().last().dictionary, (QJsonObject{{"v", kBurst}}));
  // Gone at once, as a stopped watch app: the newest context is in the file all the same.
  watch.reset();
  // Reads the file itself rather than starting another session, so only what the stopped watch
  // wrote counts.
  EXPECT_EQ(WatchLink::loadKeptContext(m_watchHome.path() +
                                       "/watch/received_application_context.json"),
            (QJsonObject{{"v", kBurst}}));
}

TEST_F(WatchSessionTest, AnUnchangedContextIsNotDeliveredAgainOnReconnect) {
  auto phone = startPhone();
  ASSERT_TRUE(phone->updateApplicationContext({{"v", 1}}));
  RecordingWatchDelegate delegate;
  const auto watch = startWatch(delegate);
  ASSERT_TRUE(delegate.waitFor(2));
  phone.reset();
  // The loss has to be seen first. Otherwise the next wait could succeed on the old connection and
  // no reconnect would be tested.
  ASSERT_TRUE(waitReachable(*watch, false));
  phone = startPhone();
  ASSERT_TRUE(waitReachable(*watch));
  ASSERT_TRUE(phone->updateApplicationContext({{"v", 2}}));
  // If the restarted phone's kept context, still 1, were delivered again, it would be the third
  // call, and the check for 2 at index 2 would fail.
  ASSERT_TRUE(delegate.waitFor(3));
  EXPECT_EQ(delegate.names(), (QStringList{"activated", "context", "context"}));
  EXPECT_EQ(delegate.calls().at(2).dictionary, (QJsonObject{{"v", 2}}));
}

TEST_F(WatchSessionTest, APhoneMessageThatWantsAReplyIsAnsweredThroughTheDelegate) {
  // The watch's answers as a phone would read them off the socket.
  RawPhone rawPhone;
  ASSERT_TRUE(connectToRawPhone(rawPhone));
  QLocalSocket* accepted = rawPhone.connection;
  // The number 7 has to come back unchanged beside the reply, as it is what ties an answer to its
  // request.
  accepted->write(PushFrameReader::encode({{"message", QJsonObject{{"q", 1}}}, {"replyId", 7}}));
  PushFrameReader reader;
  QList<PushFrameReader::Frame> frames;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        // The answer may arrive in pieces, so one reader is fed on every poll until it yields a
        // frame.
        frames += reader.feed(accepted->readAll());
        return !frames.isEmpty();
      },
      kWatchLinkWaitMs));
  EXPECT_EQ(frames.first().object,
            (QJsonObject{{"reply", QJsonObject{{"answered", QJsonObject{{"q", 1}}}}}, {"replyId", 7}}));
}

TEST_F(WatchSessionTest, FramesOfNoKnownFormAreDroppedAndTheConnectionStays) {
  const auto phone = startPhone();
  QList<QJsonObject> heard;
  phone->setMessageHandler([&](const QJsonObject& message) {
    heard.append(message);
    return QJsonObject();
  });
  QLocalSocket rawWatch;
  ASSERT_TRUE(connectRawWatch(rawWatch));
  const QByteArray notJson = "{nope";
  // A frame is a four-byte big-endian length and then the payload. It is built by hand because
  // encode() takes an object and cannot produce broken JSON: "{nope" gets the length bytes 00 00
  // 00 05.
  QByteArray bytes(4, '\0');
  qToBigEndian<quint32>(notJson.size(), bytes.data());
  LogCapture log;
  rawWatch.write(bytes + notJson);
  // From here on the frames are valid JSON of a wrong form: a message that is no object, a
  // negative and a fractional replyId, an unknown extra key, and a reply without replyId.
  rawWatch.write(PushFrameReader::encode({{"message", "not a dictionary"}}));
  rawWatch.write(PushFrameReader::encode({{"message", QJsonObject()}, {"replyId", -1}}));
  rawWatch.write(PushFrameReader::encode({{"message", QJsonObject()}, {"replyId", 1.5}}));
  rawWatch.write(PushFrameReader::encode({{"message", QJsonObject()}, {"other", 1}}));
  rawWatch.write(PushFrameReader::encode({{"reply", QJsonObject()}}));
  // The only good frame goes last. Frames of one connection are handled in order, so once it is
  // heard the six before it have been judged.
  rawWatch.write(PushFrameReader::encode({{"message", QJsonObject{{"good", true}}}}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !heard.isEmpty(); }, kWatchLinkWaitMs));
  EXPECT_EQ(heard, (QList<QJsonObject>{{{"good", true}}}));
  EXPECT_EQ(log.text().count("Watch link: dropped"), 6) << log.text().toStdString();
  EXPECT_EQ(rawWatch.state(), QLocalSocket::ConnectedState);
}

TEST_F(WatchSessionTest, AFrameAboveTheCapClosesTheConnectionUnheard) {
  int heard = 0;
  const auto phone = startCountingPhone(heard);
  QLocalSocket rawWatch;
  ASSERT_TRUE(connectRawWatch(rawWatch));
  // The text alone is as long as the cap, so the JSON around it pushes the frame above it.
  const QString big(PushFrameReader::kMaxFrameSize, 'x');
  LogCapture log;
  rawWatch.write(PushFrameReader::encode({{"message", QJsonObject{{"big", big}}}}));
  rawWatch.write(PushFrameReader::encode({{"message", QJsonObject()}}));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return rawWatch.state() == QLocalSocket::UnconnectedState; }, kWatchLinkWaitMs));
  // Runs the events still pending, so that a late call of the handler would be counted.
  QTest::qWait(0);
  EXPECT_EQ(heard, 0) << "nothing after the oversized frame is read";
  EXPECT_TRUE(log.text().contains("at most")) << log.text().toStdString();
  EXPECT_FALSE(phone->isReachable());
}

TEST_F(WatchSessionTest, APeerOfAnotherUserIsRefusedAtEitherEnd) {
  // The phone's end refuses the watch.
  {
    int heard = 0;
    const auto phone = startCountingPhone(heard, [](const QLocalSocket&) { return false; });
    QLocalSocket rawWatch;
    // Connecting succeeds even here, since the check comes after the connection is made. The
    // refusal shows as the close awaited below.
    ASSERT_TRUE(connectRawWatch(rawWatch));
    rawWatch.write(PushFrameReader::encode({{"message", QJsonObject()}, {"replyId", 1}}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return rawWatch.state() == QLocalSocket::UnconnectedState; }, kWatchLinkWaitMs));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(phone->isReachable());
  }
  // The watch refuses the phone's end.
  const auto phone = startPhone();
  RecordingWatchDelegate delegate;
  WatchSession::Setup setup = watchSetup(m_watchHome.path());
  // Atomic because the watch runs the check on its own thread while the test reads the count.
  std::atomic<int> checked = 0;
  setup.peerCheck = [&](const QLocalSocket&) {
    ++checked;
    return false;
  };
  WatchSession watch(setup);
  watch.setDelegate(&delegate);
  // Gives the phone something to hand over, so that an empty-handed watch proves the refusal.
  ASSERT_TRUE(phone->updateApplicationContext({{"v", 1}}));
  watch.activate();
  // A second check means that the first connection has been refused and the watch has tried again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return checked >= 2; }, kWatchLinkWaitMs));
  EXPECT_FALSE(watch.isReachable());
  EXPECT_EQ(delegate.names(), QStringList{"activated"}) << "nothing taken from that phone";
}

// A process of another user (nobody) that connects to the phone's socket and sends a message:
// its exit status says whether the phone closed the connection.
pid_t connectAsNobody(const QString& socketPath) {
  // Path and frame are made before the fork: the parent may have several threads, and after a fork
  // its child should keep to plain system calls.
  const QByteArray path = QFile::encodeName(socketPath);
  const QByteArray frame = PushFrameReader::encode({{"message", QJsonObject()}, {"replyId", 1}});
  const pid_t child = ::fork();
  // The parent leaves here, and so does a failed fork with -1, which the caller's check for a
  // positive pid catches.
  if (child != 0) return child;
  // The group goes first, because after setuid the process may no longer change it. The exit
  // statuses are 2 for a failed change of user, 3 for a failed connect, 5 for an answer and 0 for
  // a refusal; _exit skips the clean-up that belongs to the parent.
  if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the field, which was zeroed above, so the path stays null-terminated even
  // when it is cut.
  std::memcpy(address.sun_path, path.constData(),
              std::min<size_t>(path.size(), sizeof address.sun_path - 1));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
  // The phone may close the connection before the message is written: that is a refusal too.
  if (::send(fd, frame.constData(), frame.size(), MSG_NOSIGNAL) != frame.size()) ::_exit(0);
  char byte = 0;
  // The phone closes the connection: the read ends (or fails: the message was left unread)
  // without an answer.
  ::_exit(::read(fd, &byte, 1) <= 0 ? 0 : 5);
}

TEST_F(WatchSessionTest, AProcessOfAnotherUserIsRefusedByThePhone) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  int heard = 0;
  const auto phone = startCountingPhone(heard);
  // Opened up by hand, as a careless set-up might: the uid check must still hold.
  ASSERT_EQ(::chmod(QFile::encodeName(m_root.path()).constData(), 0711), 0);
  // Another user needs search permission on both folders and write permission on the socket.
  // Without them connect() would fail with status 3 and the uid check would not be reached.
  ASSERT_EQ(::chmod(QFile::encodeName(m_link).constData(), 0711), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(WatchLink::socketPath(m_link)).constData(), 0666), 0);
  LogCapture log;
  const pid_t child = connectAsNobody(WatchLink::socketPath(m_link));
  ASSERT_GT(child, 0);
  int status = -1;
  // WNOHANG inside the wait keeps this thread's events running. A blocking waitpid could hold up
  // the phone, which lives in this process.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; },
                              kWatchLinkWaitMs));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the connection was closed without an answer";
  EXPECT_EQ(heard, 0);
  // Shows that the uid check closed the connection and not some other failure.
  EXPECT_TRUE(log.text().contains("another user")) << log.text().toStdString();
}

}  // namespace
