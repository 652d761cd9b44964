/*
 * Runs the session store against a real preference file in a temporary directory and an in-memory
 * secure store. A restart of the app is played by making a new database object on the same two
 * stores, so what it loads can only come from them. Special secure stores refuse writes or finish
 * late, to bring out failures and overlapping operations. Checks look at three places: the session
 * in memory, the stored text and the secure entries.
 */
#include "quitter/usecase/credentials/api/credentials_database.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "testing/in_memory_secure_store.h"
#include "testing/wait_for_task.h"

namespace {

// Every field is filled, and the password flag is true, so a field lost on the way cannot pass for
// a default value.
const Credentials kSignedInAccount(4711, QString("lynx"), true, QString("a1.jpg"),
                                   QString("lynx@example.org"), QString("access-1"),
                                   QString("refresh-1"));

// Reads and removes, but refuses to keep anything.
class CredentialsWriteRefusingStore : public InMemorySecureStore {
 public:
  QCoro::Task<> write(const QString&, const QString&) override {
    // The co_return after the throw is never reached, but it makes this a coroutine: the exception
    // then travels in the task and appears at the co_await, not at the call.
    throw SecureStoreException("locked");
    co_return;
  }
};

// Keeps its entries like the desktop's store does: each call completes on a later turn of the
// event loop.
class CredentialsSlowSecureStore : public InMemorySecureStore {
 public:
  QCoro::Task<std::optional<QString>> read(const QString& key) override {
    // Suspends before touching the entries, so the caller gets its unfinished task back and other
    // operations can start in between.
    co_await laterTurn();
    co_return co_await InMemorySecureStore::read(key);
  }
  QCoro::Task<> write(const QString& key, const QString& value) override {
    co_await laterTurn();
    co_await InMemorySecureStore::write(key, value);
  }
  QCoro::Task<> remove(const QString& key) override {
    co_await laterTurn();
    co_await InMemorySecureStore::remove(key);
  }

 private:
  // A zero timer fires once control is back in the event loop. It lives in the coroutine's frame
  // and so lasts until the wait is over.
  static QCoro::Task<> laterTurn() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(0);
    co_await qCoro(&timer, &QTimer::timeout);
  }
};

class CredentialsDatabaseTest : public ::testing::Test {
 protected:
  // The registry's session is the database in use, as at a start of the app.
  void SetUp() override {
    // The factory looks at m_current when it runs, so it gives out the database of the latest
    // restart and not the one present at set-up.
    ServiceRegistry::instance().registerFactory<SessionProvider>(
        [this]() -> std::shared_ptr<SessionProvider> { return m_current; });
  }

  // A database as a new start of the app makes it, on the same stores.
  std::shared_ptr<CredentialsDatabase> restarted() {
    // Nothing is loaded yet: the new object starts without a session until a test asks for one.
    auto database = std::make_shared<CredentialsDatabase>(m_preferences, m_secure);
    m_current = database;
    return database;
  }
  void storeText(const QString& text) {
    // A failed assertion here leaves only this helper; the test goes on, already marked as failed.
    ASSERT_TRUE(waitForTask(m_preferences->setString("credentials", text)));
  }
  std::optional<QString> storedText() const { return m_preferences->getString("credentials"); }
  // Tells a missing entry from one that holds an empty text, which value() alone would not.
  std::optional<QString> secureEntry(const char* entry) const {
    if (!m_secure->values.contains(entry)) return std::nullopt;
    return m_secure->values.value(entry);
  }

  // Declared first, so that it is destroyed last: the store's file lies in this directory and
  // should be closed before the directory goes.
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_preferences =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  std::shared_ptr<InMemorySecureStore> m_secure = std::make_shared<InMemorySecureStore>();
  std::shared_ptr<CredentialsDatabase> m_database =
      std::make_shared<CredentialsDatabase>(m_preferences, m_secure);
  // Begins as the same object as m_database; a test that replaces one has to keep the other in
  // step.
  std::shared_ptr<CredentialsDatabase> m_current = m_database;
};

TEST_F(CredentialsDatabaseTest, SavedSessionKeepsTokensOnlyInTheSecureStoreAndLoadsBack) {
  waitForTask(m_database->saveCredentials(kSignedInAccount));

  // The whole text is compared, so an extra key, such as a token, would fail as surely as a
  // missing one.
  EXPECT_EQ(storedText(), QString(R"({"userId":4711,"nick":"lynx","isPasswordKnown":true,)"
                                  R"("avatar":"a1.jpg","email":"lynx@example.org"})"));
  EXPECT_EQ(m_secure->values.value(CredentialsDatabase::kAccessTokenEntry), "access-1");
  EXPECT_EQ(m_secure->values.value(CredentialsDatabase::kRefreshTokenEntry), "refresh-1");

  auto database = restarted();
  // The new object has never seen the account, so equality here proves that the text and the
  // secure entries together hold all of it.
  EXPECT_EQ(waitForTask(database->loadCredentials()), kSignedInAccount);
  EXPECT_EQ(database->credentials(), kSignedInAccount);
  EXPECT_EQ(database->accessToken(), QString("access-1"));
  EXPECT_EQ(database->userId(), QString("4711"));
}

// Absent fields keep their keys with null as the value, and a false flag is written out too.
TEST_F(CredentialsDatabaseTest, AbsentFieldsAreWrittenAsNull) {
  waitForTask(m_database->saveCredentials(
      Credentials(1, std::nullopt, false, std::nullopt, std::nullopt, QString("a"), QString("r"))));
  EXPECT_EQ(storedText(), QString(R"({"userId":1,"nick":null,"isPasswordKnown":false,)"
                                  R"("avatar":null,"email":null})"));
}

// A session saved without a token leaves none of the one before for the next start to load.
TEST_F(CredentialsDatabaseTest, ATokenMissingFromASavedSessionIsRemovedFromTheSecureStore) {
  const std::optional<QString> none;
  // Covers the loss of the access token, of the refresh token and of both.
  const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {
      {none, QString("refresh-2")}, {QString("access-2"), none}, {none, none}};
  for (const auto& [access, refresh] : cases) {
    SCOPED_TRACE((access.value_or("no access token") + ", " + refresh.value_or("no refresh token"))
                     .toStdString());
    // Each round begins with both tokens stored; otherwise there would be nothing for the second
    // save to clear.
    waitForTask(m_database->saveCredentials(kSignedInAccount));
    const Credentials saved = kSignedInAccount.updateTokens(access, refresh);
    waitForTask(m_database->saveCredentials(saved));

    EXPECT_EQ(secureEntry(CredentialsDatabase::kAccessTokenEntry), access);
    EXPECT_EQ(secureEntry(CredentialsDatabase::kRefreshTokenEntry), refresh);
    // An entry left behind would show up here as a token that the saved session did not have.
    EXPECT_EQ(waitForTask(restarted()->loadCredentials()), saved);
    // The restart made a new current database, so the next round saves through that one.
    m_database = m_current;
  }
}

struct StoredTextCase {
  const char* name;
  std::optional<QString> text;
  std::optional<Credentials> expected;
};

TEST_F(CredentialsDatabaseTest, LoadReadsWhatWasStoredOrSignsOut) {
  // Both tokens are there for every case, so a signed-out result comes from the text and not from
  // a missing token.
  m_secure->values.insert(CredentialsDatabase::kAccessTokenEntry, "access-9");
  m_secure->values.insert(CredentialsDatabase::kRefreshTokenEntry, "refresh-9");
  // Only the owl text can be read. It lacks the legacy keys, so the load does not rewrite it and
  // its short form stays. The others fail on a wrong type, 9.0 for an integer id included, or on a
  // wrong shape.
  const std::vector<StoredTextCase> cases = {
      {"nothing stored", std::nullopt, std::nullopt},
      {"password flag missing", R"({"userId":9,"nick":"owl"})",
       Credentials(9, QString("owl"), false, std::nullopt, std::nullopt, QString("access-9"),
                   QString("refresh-9"))},
      {"user id as text", R"({"userId":"9","nick":"owl"})", std::nullopt},
      {"user id as a double", R"({"userId":9.0})", std::nullopt},
      {"nick as a number", R"({"userId":9,"nick":3})", std::nullopt},
      {"password flag as text", R"({"userId":9,"isPasswordKnown":"true"})", std::nullopt},
      {"not JSON", "{userId:9", std::nullopt},
      {"a list", "[9]", std::nullopt},
  };
  for (const StoredTextCase& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    if (testCase.text) {
      storeText(*testCase.text);
    } else {
      // Clears what an earlier round may have left, so that the case does not depend on its place
      // in the table.
      waitForTask(m_preferences->remove("credentials"));
    }
    auto database = restarted();
    EXPECT_EQ(waitForTask(database->loadCredentials()), testCase.expected);
    EXPECT_EQ(database->credentials(), testCase.expected);
    // A damaged text stays as it was.
    EXPECT_EQ(storedText(), testCase.text);
  }
}

TEST_F(CredentialsDatabaseTest, LegacyTokensInTheTextMoveToTheSecureStoreAtLoad) {
  // The secure store is empty at this point, so the loaded tokens can only come from "a" and "r".
  storeText(R"({"userId":5,"nick":"heron","isPasswordKnown":true,"avatar":null,)"
            R"("email":"h@example.org","a":"old-access","r":"old-refresh"})");

  auto database = restarted();
  const std::optional<Credentials> loaded = waitForTask(database->loadCredentials());

  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->accessToken(), QString("old-access"));
  EXPECT_EQ(loaded->refreshToken(), QString("old-refresh"));
  EXPECT_EQ(m_secure->values.value(CredentialsDatabase::kAccessTokenEntry), "old-access");
  EXPECT_EQ(m_secure->values.value(CredentialsDatabase::kRefreshTokenEntry), "old-refresh");
  // The other fields survive the rewrite, while the two legacy keys are gone.
  EXPECT_EQ(storedText(), QString(R"({"userId":5,"nick":"heron","isPasswordKnown":true,)"
                                  R"("avatar":null,"email":"h@example.org"})"));
  // The text no longer has tokens, so this second load shows that the moved ones are found in the
  // secure store.
  EXPECT_EQ(waitForTask(restarted()->loadCredentials()), loaded);
}

TEST_F(CredentialsDatabaseTest, MovedTokensLeaveNoBytesInThePreferencesFiles) {
  // Long, distinctive values, so that a search through raw bytes does not match something else by
  // chance.
  const QByteArray access = "legacy-access-5c1d9e";
  const QByteArray refresh = "legacy-refresh-7a20fb";
  storeText(R"({"userId":5,"a":")" + QString::fromLatin1(access) + R"(","r":")" +
            QString::fromLatin1(refresh) + R"("})");
  // Looks at the main file and at SQLite's write-ahead log, since replaced content can remain in
  // either. A file that cannot be opened counts as not holding the token.
  const auto filesHold = [this](const QByteArray& token) {
    for (const char* suffix : {"", "-wal"}) {
      QFile file(m_preferences->path() + suffix);
      if (file.open(QIODevice::ReadOnly) && file.readAll().contains(token)) return true;
    }
    return false;
  };
  // Proves that the search can find the token before the move; without this the checks below could
  // pass for the wrong reason.
  ASSERT_TRUE(filesHold(access));

  ASSERT_TRUE(waitForTask(restarted()->loadCredentials()));

  // The store is still open: the files are what a process killed now would leave.
  EXPECT_FALSE(filesHold(access));
  EXPECT_FALSE(filesHold(refresh));
  EXPECT_EQ(m_secure->values.value(CredentialsDatabase::kAccessTokenEntry), access);
}

TEST_F(CredentialsDatabaseTest, LegacyTokensStayReadableWhenTheSecureStoreRefusesThem) {
  const QString legacy = R"({"userId":5,"a":"old-access","r":"old-refresh"})";
  storeText(legacy);
  // This store starts empty and refuses each write, so the move fails at the access token, before
  // the text is touched.
  auto refusing = std::make_shared<CredentialsWriteRefusingStore>();
  auto database = std::make_shared<CredentialsDatabase>(m_preferences, refusing);
  m_current = database;

  const std::optional<Credentials> loaded = waitForTask(database->loadCredentials());

  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->accessToken(), QString("old-access"));
  EXPECT_EQ(loaded->refreshToken(), QString("old-refresh"));
  // The text must be unchanged to the letter: it is still the sole place that holds the tokens.
  EXPECT_EQ(storedText(), legacy);
}

TEST_F(CredentialsDatabaseTest, AnUnreadableSecureStoreLeavesTheAppSignedOutAndKeepsTheSession) {
  waitForTask(m_database->saveCredentials(kSignedInAccount));
  const auto text = storedText();
  auto database = restarted();
  // Makes the read of the access token fail, the first thing the load asks of the secure store.
  m_secure->failNext = true;

  EXPECT_EQ(waitForTask(database->loadCredentials()), std::nullopt);
  EXPECT_EQ(storedText(), text);
  // A later start gets the full session, so the failed load removed neither the text nor an entry.
  EXPECT_EQ(waitForTask(restarted()->loadCredentials()), kSignedInAccount);
}

TEST_F(CredentialsDatabaseTest, WaitingForTheSessionReadsItOrWaitsForTheLoadUnderWay) {
  waitForTask(m_database->saveCredentials(kSignedInAccount));
  // Nobody has started to read it (a push worker): the wait reads it.
  auto unread = restarted();
  waitForTask(unread->waitUntilLoaded());
  EXPECT_EQ(unread->credentials(), kSignedInAccount);

  auto slow = std::make_shared<CredentialsSlowSecureStore>();
  // Copies the entries saved above, so the slow store holds the same session.
  slow->values = m_secure->values;
  m_secure = slow;
  auto starting = restarted();
  // The task starts running at the call and stops at the first slow read, so the load is under way
  // when the waiter begins.
  QCoro::Task<std::optional<Credentials>> loading = starting->loadCredentials();
  std::optional<Credentials> seenAfterTheWait;
  // The closure has a name because its coroutine uses the captures after suspending; a temporary
  // closure would be gone by then.
  auto waiter = [&]() -> QCoro::Task<> {
    co_await starting->waitUntilLoaded();
    seenAfterTheWait = starting->credentials();
  };
  QCoro::Task<> waiting = waiter();
  waitForTask(std::move(waiting));
  // Copied right after the wait: had it ended early, the session would still have been empty.
  EXPECT_EQ(seenAfterTheWait, kSignedInAccount) << "the wait ends with the load, not before";
  // Finishes the load before the objects it uses go out of scope.
  waitForTask(std::move(loading));
}

TEST_F(CredentialsDatabaseTest, SaveIsCurrentAndToldBeforeItIsWritten) {
  QSignalSpy changes(m_database.get(), &CredentialsDatabase::changed);
  // Not awaited yet: the two checks that follow look at what the call has done by the time it
  // returns.
  auto saving = m_database->saveCredentials(kSignedInAccount);

  EXPECT_EQ(m_database->credentials(), kSignedInAccount);
  EXPECT_EQ(changes.count(), 1);
  waitForTask(std::move(saving));
  EXPECT_TRUE(storedText().has_value());
}

TEST_F(CredentialsDatabaseTest, AFailedTokenWriteReachesTheCallerOfSave) {
  // The access token is written first, so the failure comes before the text is stored. That is why
  // the session is in memory while the preferences hold nothing.
  m_secure->failNext = true;
  EXPECT_THROW(waitForTask(m_database->saveCredentials(kSignedInAccount)), SecureStoreException);
  EXPECT_EQ(m_database->credentials(), kSignedInAccount);
  EXPECT_FALSE(storedText().has_value());
}

TEST_F(CredentialsDatabaseTest, RemoveSignsOutForThisAndEveryLaterStart) {
  waitForTask(m_database->saveCredentials(kSignedInAccount));
  // Created after the save, so it counts the removal's signal alone.
  QSignalSpy changes(m_database.get(), &CredentialsDatabase::changed);

  waitForTask(m_database->removeCredentials());

  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(m_database->credentials(), std::nullopt);
  EXPECT_EQ(m_database->accessToken(), std::nullopt);
  EXPECT_TRUE(m_secure->values.isEmpty());
  // The new database has no memory of the sign-out, so this shows that it reached the disk.
  EXPECT_EQ(waitForTask(restarted()->loadCredentials()), std::nullopt);
}

TEST_F(CredentialsDatabaseTest, ASignOutRightAfterASaveIsNotUndoneByTheSavesWrite) {
  // With slow writes the save is still holding the mutex when the removal starts, which is the
  // overlap under test.
  m_secure = std::make_shared<CredentialsSlowSecureStore>();
  m_database = restarted();
  auto saving = m_database->saveCredentials(kSignedInAccount);
  auto removing = m_database->removeCredentials();
  // The removal is awaited first, yet it can finish only once the save has released the mutex, so
  // the final state is that of the later call.
  waitForTask(std::move(removing));
  waitForTask(std::move(saving));

  EXPECT_FALSE(storedText().has_value());
  EXPECT_TRUE(m_secure->values.isEmpty());
  EXPECT_EQ(waitForTask(restarted()->loadCredentials()), std::nullopt);
}

TEST_F(CredentialsDatabaseTest, NickAndTokenChangesKeepEveryOtherField) {
  waitForTask(m_database->saveCredentials(kSignedInAccount));

  waitForTask(m_database->saveNick("otter"));
  // The tokens, the e-mail address and the rest must come through a nick change untouched.
  EXPECT_EQ(m_database->credentials(), kSignedInAccount.updateNick(QString("otter")));

  waitForTask(m_database->saveTokensPair("access-2", "refresh-2"));
  // Starts from the changed nick: the token update has to build on the current session, not on the
  // one first saved.
  const Credentials expected = kSignedInAccount.updateNick(QString("otter"))
                                   .updateTokens(QString("access-2"), QString("refresh-2"));
  EXPECT_EQ(m_database->credentials(), expected);
  EXPECT_EQ(waitForTask(restarted()->loadCredentials()), expected);
}

TEST_F(CredentialsDatabaseTest, NickAndTokenChangesNeedASession) {
  // The exception is raised inside the coroutine and comes out when the task is awaited, so the
  // wait belongs inside the check.
  EXPECT_THROW(waitForTask(m_database->saveNick("otter")), CredentialsMissingException);
  EXPECT_THROW(waitForTask(m_database->saveTokensPair("a", "r")), CredentialsMissingException);
  // The refusal comes before any write, so both stores stay empty.
  EXPECT_FALSE(storedText().has_value());
  EXPECT_TRUE(m_secure->values.isEmpty());
}

}  // namespace
