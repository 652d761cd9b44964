/*
 * Checks that preferences survive restarts, damaged files, held locks, disks that refuse writes,
 * and a sudden kill, using real SQLite files in a temporary folder. The usual path is to write
 * through one store, close it by ending its scope, and read the file back with a new store, so
 * that the answer comes from disk and not from the first store's memory. Trouble is set up by
 * overwriting bytes of a closed file, by a second SQLite connection that holds the lock, or by a
 * FaultySqliteVfs declared before the store so that it outlives it. Writes are coroutine tasks
 * that start when called, and waitForTask turns their completion into a plain value.
 */
#include "platform/preference_store.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

#include "platform/app_group_store.h"
#include "platform/crash_reporter.h"
#include "testing/child_test_process.h"
#include "testing/faulty_sqlite_vfs.h"
#include "testing/log_capture.h"
#include "testing/virtual_clock.h"

using namespace std::chrono_literals;

namespace {

// GoogleTest builds a new fixture for each test, so no database file passes from one test to the
// next. The crash report file lies outside this folder and is not covered by that.
class PreferenceStoreTest : public ::testing::Test {
 protected:
  QString path() const { return m_dir.path() + "/prefs.sqlite"; }

  // A store of `count` strings of 100 characters, closed: its log is folded into the file.
  static void fill(const QString& path, int count) {
    // The store lives until fill returns, so callers may treat the file as closed. Keys are
    // zero-padded and the letter follows the index: key-000 holds a hundred 'a', key-027 a hundred
    // 'b'.
    PreferenceStore store(path);
    for (int i = 0; i < count; ++i) {
      ASSERT_TRUE(waitForTask(store.setString(QString("key-%1").arg(i, 3, 10, QChar('0')),
                                              QString(100, QChar('a' + i % 26)))));
    }
  }

  // The damaged files moved aside, without their logs.
  QStringList asideFiles(const QString& folder) const {
    // The wildcard also matches a log that was moved along, whose name ends in "-wal". Keeping
    // just the names that end in a hyphen and digits makes the count one per damaged database.
    return QDir(folder).entryList({"*.damaged-*"}, QDir::Files).filter(QRegularExpression("-\\d+$"));
  }

  // A report file that cannot be opened gives an empty text, so a test looking for a report fails
  // on its own expectation.
  static QString crashReports() {
    QFile file(CrashReporter::instance().path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }

  QTemporaryDir m_dir;
};

// The mode bits of a file or folder.
int preferenceFileMode(const QString& path) {
  // Gives -1 when the file is missing, which matches no expected mode. The mask drops the file
  // type but keeps the set-id and sticky bits, so comparing with 0600 also rules those out.
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  return static_cast<int>(status.st_mode & 07777);
}

// One number answered by SQLite about a closed database file.
int sqliteNumber(const QString& path, const char* sql) {
  // Every failure (open, prepare, or no row) ends in -1, so callers must check the range before
  // using the number.
  sqlite3* db = nullptr;
  int number = -1;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
      SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      number = sqlite3_column_int(statement, 0);
    }
    // A statement still open would make sqlite3_close answer SQLITE_BUSY and leave the connection
    // there. Finalizing a null statement, as after a failed prepare, does nothing.
    sqlite3_finalize(statement);
  }
  // Also needed after a failed open, since SQLite usually hands out a handle then too.
  sqlite3_close(db);
  return number;
}

// Overwrites the header of one page of a closed database, as a failing disk would.
void breakPage(const QString& path, int page) {
  // The size is read from the file because the offset depends on it: pages count from 1, so page 5
  // of 4096 bytes starts at 16384. Page 1 is refused since it begins with the database header, and
  // breaking that would test another kind of damage. The same check catches the -1 of a page query
  // that found nothing.
  const int pageSize = sqliteNumber(path, "PRAGMA page_size");
  ASSERT_GT(page, 1);
  ASSERT_GT(pageSize, 0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.seek(static_cast<qint64>(page - 1) * pageSize));
  // Past page 1 a b-tree page starts with its own header of at most 12 bytes, so 16 bytes cover
  // it. The first byte is the page type, and 0x6b is not one SQLite knows.
  file.write(QByteArray(16, '\x6b'));
}

TEST_F(PreferenceStoreTest, EveryTypeSurvivesARestart) {
  {
    PreferenceStore store(path());
    EXPECT_TRUE(waitForTask(store.setBool("bool", true)));
    // This is 2^53 + 1, which a double cannot hold: an integer that passed through one would come
    // back as 9007199254740992.
    EXPECT_TRUE(waitForTask(store.setInt("int", 9007199254740993LL)));
    // The sum is 0.30000000000000004, so a store that kept fewer than 17 significant digits would
    // return 0.3 and fail the exact comparison.
    EXPECT_TRUE(waitForTask(store.setDouble("double", 0.1 + 0.2)));
    EXPECT_TRUE(waitForTask(store.setString("string", "zażółć \"quoted\"\n")));
    // The empty item and the comma inside an item rule out a plain comma join, which would read
    // back as four items instead of three.
    EXPECT_TRUE(waitForTask(store.setStringList("list", {"a", "", "c,d"})));
    // An empty list has to stay apart from an absent key: the getter must answer a list without
    // items, not none.
    EXPECT_TRUE(waitForTask(store.setStringList("empty_list", {})));
  }
  PreferenceStore reopened(path());
  EXPECT_EQ(reopened.getBool("bool"), true);
  EXPECT_EQ(reopened.getInt("int"), 9007199254740993LL);
  EXPECT_EQ(reopened.getDouble("double"), 0.1 + 0.2);
  EXPECT_EQ(reopened.getString("string"), QString("zażółć \"quoted\"\n"));
  EXPECT_EQ(reopened.getStringList("list"), (QStringList{"a", "", "c,d"}));
  EXPECT_EQ(reopened.getStringList("empty_list"), QStringList{});
  EXPECT_FALSE(reopened.recoveredFromDamage());
}

TEST_F(PreferenceStoreTest, ReadsAreTypedAndAbsentKeysAnswerNothing) {
  // A getter of another type answers none although the key exists, so containsKey is the way to
  // tell a wrong type from a missing key.
  PreferenceStore store(path());
  waitForTask(store.setString("key", "text"));
  EXPECT_EQ(store.getInt("key"), std::nullopt);
  EXPECT_EQ(store.getBool("missing"), std::nullopt);
  EXPECT_TRUE(store.containsKey("key"));
  EXPECT_FALSE(store.containsKey("missing"));
}

TEST_F(PreferenceStoreTest, AWriteIsVisibleAtOnceBeforeItIsDurable) {
  PreferenceStore store(path());
  // The task is held without being waited for, so the read on the next line happens before its
  // result has been collected.
  auto pending = store.setString("quitter", "new");
  EXPECT_EQ(store.getString("quitter"), QString("new"));
  EXPECT_TRUE(waitForTask(std::move(pending)));
}

// What the app shows is what the next start reads.
TEST_F(PreferenceStoreTest, AWriteThatFailsLeavesMemoryAsTheFileIs) {
  {
    PreferenceStore store(path());
    ASSERT_TRUE(waitForTask(store.setString("quitter", "stored")));
    ASSERT_TRUE(waitForTask(store.setInt("runs", 3)));
  }
  // The order matters: the VFS is set up first so that the store's connections open through it,
  // and the fault is switched on only after construction, so that the store loads its two values
  // normally and takes writes.
  FaultySqliteVfs vfs;
  PreferenceStore store(path());
  vfs.setFault(FaultySqliteVfs::Fault::DiskFull);
  // The four calls cover the different ways back: an overwritten value, a key that was new, one
  // removed key, and a clear that took out every key at once.
  EXPECT_FALSE(waitForTask(store.setString("quitter", "lost")));
  EXPECT_FALSE(waitForTask(store.setInt("fresh", 1)));
  EXPECT_FALSE(waitForTask(store.remove("runs")));
  EXPECT_FALSE(waitForTask(store.clear()));
  EXPECT_EQ(store.getString("quitter"), QString("stored"));
  EXPECT_FALSE(store.containsKey("fresh"));
  EXPECT_EQ(store.getInt("runs"), 3);

  // A failed write does not turn the store read-only; the same object takes writes again as soon
  // as the disk does.
  vfs.setFault(FaultySqliteVfs::Fault::None);
  EXPECT_TRUE(waitForTask(store.setString("quitter", "kept")));
  EXPECT_EQ(store.getString("quitter"), QString("kept"));
  EXPECT_TRUE(waitForTask(store.remove("runs")));
  EXPECT_FALSE(store.containsKey("runs"));
}

TEST_F(PreferenceStoreTest, OverlappingWritesLandInTheOrderTheyWereStarted) {
  {
    PreferenceStore store(path());
    std::vector<QCoro::Task<bool>> writes;
    // None of the fifty tasks is waited for before the next starts, so they queue up on the
    // writer. If two changed places at the end, the file would hold something other than 49.
    for (int i = 0; i < 50; ++i) writes.push_back(store.setInt("counter", i));
    // Removing a key that was never stored counts as success.
    writes.push_back(store.remove("gone"));
    for (auto& write : writes) EXPECT_TRUE(waitForTask(std::move(write)));
  }
  EXPECT_EQ(PreferenceStore(path()).getInt("counter"), 49);
}

TEST_F(PreferenceStoreTest, RemoveAndClearArePersisted) {
  {
    PreferenceStore store(path());
    waitForTask(store.setString("a", "1"));
    waitForTask(store.setString("b", "2"));
    waitForTask(store.remove("a"));
  }
  {
    // The new store can know about the removal only from the file, and the last line checks the
    // clear in the same way.
    PreferenceStore store(path());
    EXPECT_EQ(store.getKeys(), QStringList{"b"});
    waitForTask(store.clear());
  }
  EXPECT_TRUE(PreferenceStore(path()).getKeys().isEmpty());
}

TEST_F(PreferenceStoreTest, ADamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes do not begin with SQLite's file header, so this is the "not a database" kind of
    // damage, noticed without looking at pages.
    file.write(QByteArray(4096, '\x5a'));
  }
  PreferenceStore store(path());
  EXPECT_TRUE(store.recoveredFromDamage());
  EXPECT_TRUE(store.getKeys().isEmpty());
  EXPECT_TRUE(waitForTask(store.setString("after", "works")));
  EXPECT_EQ(PreferenceStore(path()).getString("after"), QString("works"));
  // This pattern would count a moved log too, so a size of 1 also says that the database had none
  // to take along.
  EXPECT_EQ(QDir(m_dir.path()).entryList({"prefs.sqlite.damaged-*"}).size(), 1);
}

TEST_F(PreferenceStoreTest, RealDamageIsNoticedAtOpenAndMovedAsideWithACrashRecord) {
  const struct {
    const char* name;
    // The page to break, found in the closed store.
    const char* page;
  } cases[] = {
      // The last table page in reading order: the rows before it read fine.
      {"table page",
       "SELECT pageno FROM dbstat WHERE name = 'preferences' AND pagetype = 'leaf' "
       "ORDER BY path DESC LIMIT 1"},
      // Reading never touches it; every write then would fail.
      {"primary-key index page",
       "SELECT pageno FROM dbstat WHERE name = 'sqlite_autoindex_preferences_1' "
       "ORDER BY path DESC LIMIT 1"},
  };
  // The count below is absolute and runs on over both cases, 1 and then 2. The report file must
  // therefore hold no such entry when this test starts.
  int reports = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString file = dir.filePath("prefs.sqlite");
    // The 400 strings make 40,000 characters, which spread the table over several leaves at the
    // usual 4096-byte page size. That leaves readable rows ahead of the broken page.
    fill(file, 400);
    const int page = sqliteNumber(file, c.page);
    // An ASSERT inside the helper returns from the helper alone. If the page was not found, the
    // file stays whole and the recovery expectation below fails.
    breakPage(file, page);
    {
      PreferenceStore store(file);
      EXPECT_TRUE(store.recoveredFromDamage());
      EXPECT_FALSE(store.isReadOnly());
      EXPECT_TRUE(store.getKeys().isEmpty());
      EXPECT_TRUE(waitForTask(store.setString("after", "works")));
    }
    EXPECT_EQ(asideFiles(dir.path()).size(), 1);
    EXPECT_EQ(crashReports().count("Damaged preference database"), ++reports);
    // The second opening shows that the replacement is a sound database and is not moved aside in
    // its turn.
    PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.recoveredFromDamage());
    EXPECT_EQ(reopened.getKeys(), QStringList{"after"});
  }
}

TEST_F(PreferenceStoreTest, AnotherProgramsTableOfThatNameIsMovedAsideAndTheStoreTakesWrites) {
  {
    // The file is a valid database that passes SQLite's own check. What marks it as unusable is
    // that its table lacks the store's columns, and the report names the ones it found.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE preferences (name TEXT, data BLOB);"
                           "INSERT INTO preferences VALUES ('colour', x'00ff');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  {
    PreferenceStore store(path());
    EXPECT_TRUE(store.recoveredFromDamage());
    EXPECT_FALSE(store.isReadOnly());
    EXPECT_TRUE(store.getKeys().isEmpty());
    EXPECT_TRUE(waitForTask(store.setString("quitter", "{}")));
  }
  EXPECT_EQ(asideFiles(m_dir.path()).size(), 1) << "the other program's file is kept aside";
  EXPECT_TRUE(crashReports().contains("preferences has other columns: name, data"));
  EXPECT_EQ(PreferenceStore(path()).getString("quitter"), QString("{}"));
}

TEST_F(PreferenceStoreTest, ADamagedFileTakesItsLogAlongInsteadOfDeletingIt) {
  const QByteArray log = "the log of a damaged store, kept for whoever looks into it";
  {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x5a'));
    // SQLite looks for the log under the database's name plus "-wal", so this file belongs to the
    // damaged database even though its content is plain text.
    QFile wal(path() + "-wal");
    ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
    wal.write(log);
  }
  PreferenceStore store(path());
  EXPECT_TRUE(store.recoveredFromDamage());
  EXPECT_TRUE(waitForTask(store.setString("after", "works")));
  // The log keeps its suffix behind the new name, so it still pairs with the database moved aside.
  // Equal bytes below show that it was moved before anything rewrote it.
  const QStringList aside = QDir(m_dir.path()).entryList({"prefs.sqlite.damaged-*-wal"});
  ASSERT_EQ(aside.size(), 1);
  QFile kept(m_dir.filePath(aside.first()));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), log);
  EXPECT_EQ(PreferenceStore(path()).getString("after"), QString("works"));
}

TEST_F(PreferenceStoreTest, AStoreHeldByAnotherConnectionIsWaitedForAndNeverMovedAside) {
  const struct {
    std::chrono::milliseconds held;
    bool loadsWhole;
  } cases[] = {
      {8s, true},  // longer than the SQL driver's own 5 s
      {SqliteBusyWait::kDefaultBudget + 15s, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held.count());
    QTemporaryDir dir;
    const QString file = dir.filePath("prefs.sqlite");
    fill(file, 50);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(file).constData(), &holder), SQLITE_OK);
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking mode,
    // set before the first access, shuts readers out as well, so the store cannot even load.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    VirtualClock clock;
    // The hold ends when virtual time reaches this point. Clearing the pointer keeps the cleanup
    // after the block from closing the connection twice.
    clock.schedule(c.held, [&holder] {
      sqlite3_close(holder);
      holder = nullptr;
    });
    std::chrono::milliseconds waited{0};
    {
      // The callback stands in for sleeping: it adds up the delays and moves the clock, which in
      // turn lets go of the lock. The test thus passes many seconds without spending them.
      PreferenceStore store(file, SqliteBusyWait(SqliteBusyWait::kDefaultBudget,
                                                 [&](std::chrono::milliseconds delay) {
                                                   waited += delay;
                                                   clock.advance(delay);
                                                 }));
      EXPECT_FALSE(store.recoveredFromDamage());
      // The short case must wait out the full 8 s. In the long one the minimum is the budget less
      // 100 ms, which leaves room for a store that gives up when the next delay would no longer
      // fit.
      EXPECT_GE(waited, std::min(c.held, SqliteBusyWait::kDefaultBudget - 100ms));
      if (c.loadsWhole) {
        EXPECT_FALSE(store.isReadOnly()) << store.problem().toStdString();
        EXPECT_EQ(store.getKeys().size(), 50);
        EXPECT_TRUE(waitForTask(store.setString("after", "the wait")));
      } else {
        EXPECT_TRUE(store.isReadOnly());
        EXPECT_FALSE(store.problem().isEmpty());
        // The store could not read key-000, so writing it would replace a value it does not know.
        // The refusal is checked again at the end, where the key still holds its hundred 'a'.
        EXPECT_FALSE(waitForTask(store.setString("key-000", "over what it could not read")));
      }
    }
    // In the long case the clock stopped before the release was due, so the lock is still held and
    // has to go before the file is reopened.
    if (holder) sqlite3_close(holder);
    EXPECT_TRUE(asideFiles(dir.path()).isEmpty());
    PreferenceStore reopened(file);
    EXPECT_FALSE(reopened.isReadOnly());
    // 50 filled keys, plus "after" in the case where the store could write.
    EXPECT_EQ(reopened.getKeys().size(), c.loadsWhole ? 51 : 50);
    EXPECT_EQ(reopened.getString("key-000"), QString(100, QChar('a')));
  }
}

TEST_F(PreferenceStoreTest, TwoStoresOpeningOneNewFileAtOnceNeverMoveItAside) {
  // The race exists only while the file is being created, so each attempt takes a new name, and
  // many attempts are needed to hit the narrow moment.
  for (int attempt = 0; attempt < 200; ++attempt) {
    const QString file = m_dir.filePath(QString("race-%1.sqlite").arg(attempt));
    bool damaged[2] = {false, false};
    bool readOnly[2] = {false, false};
    std::thread starts[2];
    for (int i = 0; i < 2; ++i) {
      // Each thread writes its own array elements and the results are read after both joins, so no
      // lock is needed. The index is captured by value because the loop moves on while the thread
      // runs.
      starts[i] = std::thread([&, i] {
        PreferenceStore store(file);
        damaged[i] = store.recoveredFromDamage();
        readOnly[i] = store.isReadOnly();
      });
    }
    for (auto& start : starts) start.join();
    ASSERT_FALSE(damaged[0] || damaged[1]) << "attempt " << attempt;
    ASSERT_FALSE(readOnly[0] || readOnly[1]) << "attempt " << attempt;
  }
  EXPECT_TRUE(asideFiles(m_dir.path()).isEmpty());
}

TEST_F(PreferenceStoreTest, TwoStoresOnOneFileBothWrite) {
  PreferenceStore first(path());
  PreferenceStore second(path());
  // Each store has its own writer thread, while SQLite admits one writer at a time, so the two
  // keep meeting each other's lock. A busy answer must lead to waiting, not to a failed write.
  std::vector<QCoro::Task<bool>> writes;
  for (int i = 0; i < 20; ++i) {
    writes.push_back(first.setInt(QString("first-%1").arg(i), i));
    writes.push_back(second.setInt(QString("second-%1").arg(i), i));
  }
  for (auto& write : writes) EXPECT_TRUE(waitForTask(std::move(write)));
  EXPECT_EQ(PreferenceStore(path()).getKeys().size(), 40);
}

TEST_F(PreferenceStoreTest, AFullDiskFailsTheWriteAndKeepsTheStoreForTheNextStart) {
  const QString quitData = R"({"quitDate":"2024-01-01T08:00:00.000Z","cigarettesPerPack":20})";
  {
    PreferenceStore store(path());
    ASSERT_TRUE(waitForTask(store.setString("quitter", quitData)));
  }
  {
    // Ending this scope removes the fault, so the store opened afterwards meets a normal disk and
    // must find the old text whole.
    FaultySqliteVfs vfs;
    PreferenceStore store(path());
    EXPECT_FALSE(store.isReadOnly()) << "reading needs no room";
    vfs.setFault(FaultySqliteVfs::Fault::DiskFull);
    EXPECT_FALSE(waitForTask(store.setString("quitter", "a newer text that finds no room")));
    EXPECT_FALSE(waitForTask(store.setInt("counter", 1)));
    EXPECT_FALSE(store.recoveredFromDamage());
  }
  EXPECT_TRUE(crashReports().contains("A preference write failed"));
  PreferenceStore next(path());
  EXPECT_FALSE(next.recoveredFromDamage());
  EXPECT_FALSE(next.isReadOnly());
  EXPECT_EQ(next.getString("quitter"), quitData);
  EXPECT_TRUE(asideFiles(m_dir.path()).isEmpty());
}

TEST_F(PreferenceStoreTest, AStoreThatCannotBeWrittenRunsOnWhatItReadRefusesWritesAndSaysSo) {
  const struct {
    const char* name;
    FaultySqliteVfs::Fault fault;
    bool stored;  // what an earlier start left
  } cases[] = {
      {"a first start on a full disk", FaultySqliteVfs::Fault::DiskFull, false},
      {"a read-only home", FaultySqliteVfs::Fault::ReadOnly, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString file = dir.filePath("prefs.sqlite");
    if (c.stored) {
      PreferenceStore store(file);
      ASSERT_TRUE(waitForTask(store.setString("quitter", "stored")));
      ASSERT_TRUE(waitForTask(store.setInt("runs", 3)));
    }
    const QStringList keys = c.stored ? QStringList{"quitter", "runs"} : QStringList{};
    {
      FaultySqliteVfs vfs;
      // The fault is on before the store opens, so construction itself fails to prepare the file
      // and the store becomes read-only. With the fault set later, single writes would fail
      // instead.
      vfs.setFault(c.fault);
      LogCapture log;
      PreferenceStore store(file);
      EXPECT_TRUE(store.isReadOnly());
      EXPECT_FALSE(store.recoveredFromDamage());
      EXPECT_TRUE(log.text().contains("not written")) << log.text().toStdString();
      // Refused before memory changes: what the app shows is what a restart shows.
      EXPECT_FALSE(waitForTask(store.setString("quitter", "changed")));
      EXPECT_FALSE(waitForTask(store.remove("runs")));
      EXPECT_FALSE(waitForTask(store.clear()));
      // Keys come out of a hash in no fixed order, so they are sorted before being compared with
      // the expected list, which is written in sorted order.
      QStringList seen = store.getKeys();
      seen.sort();
      EXPECT_EQ(seen, keys);
      if (c.stored) {
        EXPECT_EQ(store.getString("quitter"), QString("stored"));
        EXPECT_EQ(store.getInt("runs"), 3);
      }
    }
    EXPECT_TRUE(asideFiles(dir.path()).isEmpty());
    // The fault is gone with its scope. Being read-only belongs to that one store object; nothing
    // of it stays in the file.
    PreferenceStore later(file);
    EXPECT_FALSE(later.isReadOnly());
    QStringList seen = later.getKeys();
    seen.sort();
    EXPECT_EQ(seen, keys);
    EXPECT_TRUE(waitForTask(later.setString("quitter", "{}")));
  }
}

TEST_F(PreferenceStoreTest, StringsComeBackExactlyAsTheyWereAccepted) {
  const QString cases[] = {
      QString("a") + QChar(0xD800) + "b",       // a high surrogate without its pair
      QString(QChar(0xDC00)) + "x",             // a low one on its own
      QString("end") + QChar(0xD83D),           // a pair cut in half
      QString::fromUtf8("😀 zażółć"),           // a whole pair
      QString(""),
      QString("a") + QChar(0) + "b",             // a NUL inside
      QString(QChar(0)),                          // only a NUL
      QString(QChar(0xD800)) + QChar(0),         // both
  };
  {
    PreferenceStore store(path());
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      EXPECT_TRUE(waitForTask(store.setString(QString("s%1").arg(i), cases[i])));
    }
    EXPECT_TRUE(waitForTask(store.setStringList("list", {cases[0], cases[3], ""})));
    EXPECT_TRUE(waitForTask(store.setStringList("nul list", {cases[5], "x"})));
    EXPECT_TRUE(waitForTask(store.setString("null", QString())));
    EXPECT_EQ(store.getString("null"), QString(""));
  }
  PreferenceStore reopened(path());
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const auto value = reopened.getString(QString("s%1").arg(i));
    ASSERT_TRUE(value.has_value()) << i;
    // The size tells a string cut at its NUL from one with changed characters: "a", NUL, "b" has 3
    // units and would come back with 1.
    EXPECT_EQ(value->size(), cases[i].size()) << i;
    EXPECT_EQ(*value, cases[i]) << i;
  }
  EXPECT_EQ(reopened.getStringList("list"), (QStringList{cases[0], cases[3], ""}));
  EXPECT_EQ(reopened.getStringList("nul list"), (QStringList{cases[5], "x"}));
  EXPECT_EQ(reopened.getString("null"), QString(""));
}

TEST_F(PreferenceStoreTest, AKeySqliteWouldChangeIsRefusedBeforeAnythingChanges) {
  PreferenceStore store(path());
  // A lone surrogate has no UTF-8 form, and a conversion that replaced it would store the value
  // under another key than the one in memory. Values may hold such characters, keys may not.
  const QString key = QString("quitter") + QChar(0xD800);
  EXPECT_FALSE(waitForTask(store.setString(key, "value")));
  EXPECT_FALSE(store.containsKey(key));
  EXPECT_TRUE(PreferenceStore(path()).getKeys().isEmpty());
}

TEST_F(PreferenceStoreTest, TheStoreAndItsLogArePrivateToTheirOwner) {
  {
    PreferenceStore store(path());
    ASSERT_TRUE(waitForTask(store.setString("quitter", "{}")));
    // The log and the shared-memory file exist while the store is open, so the modes are read
    // before its scope ends. A missing one gives -1 and fails too.
    for (const char* suffix : {"", "-wal", "-shm"}) {
      EXPECT_EQ(preferenceFileMode(path() + suffix), 0600) << suffix;
    }
  }
  // A store an earlier version left readable by everyone.
  ASSERT_TRUE(QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
  // Opening alone has to tighten the mode; nothing is written in between.
  PreferenceStore store(path());
  EXPECT_EQ(preferenceFileMode(path()), 0600);
  EXPECT_EQ(store.getString("quitter"), QString("{}"));
}

TEST_F(PreferenceStoreTest, AfterAnEraseNoReplacedValueIsLeftInTheFileOrItsLog) {
  const QByteArray secret = "tok-8f2c1e6a9b3d4f70";
  const auto bytesOnDisk = [this] {
    QByteArray bytes;
    for (const char* suffix : {"", "-wal"}) {
      QFile file(path() + suffix);
      if (file.open(QIODevice::ReadOnly)) bytes += file.readAll();
    }
    return bytes;
  };
  const struct {
    const char* name;
    bool foldedIntoTheFile;  // an earlier run closed its store
    bool removed;            // removed rather than written over
  } cases[] = {
      {"written over, in the file", true, false},
      {"written over, in the log", false, false},
      {"removed, in the file", true, true},
      {"removed, in the log", false, true},
  };
  for (const auto& c : cases) {
    // The rounds share one path, so leftovers of the last round, including its log, are deleted
    // first.
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path() + suffix);
    const QString text = R"({"userId":5,"a":")" + QString::fromLatin1(secret) + R"("})";
    // An optional lets the case decide when this store closes. SQLite folds the log into the file
    // when the last connection closes, so closing it now puts the secret in the file, and keeping
    // it open leaves the secret in the log.
    std::optional<PreferenceStore> earlier(std::in_place, path());
    ASSERT_TRUE(waitForTask(earlier->setString("other", QString(300, 'o'))));
    ASSERT_TRUE(waitForTask(earlier->setString("credentials", text)));
    if (c.foldedIntoTheFile) earlier.reset();
    PreferenceStore store(path());
    ASSERT_TRUE(waitForTask(c.removed ? store.remove("credentials")
                                      : store.setString("credentials", R"({"userId":5})")));
    // Without this check the test could pass merely because the old value had already gone before
    // the erase.
    ASSERT_TRUE(bytesOnDisk().contains(secret)) << c.name << ": the case sets up nothing";
    // In the log cases the earlier store is still open here. An idle connection must not keep the
    // erase from finishing; a connection in the middle of a read could.
    ASSERT_TRUE(waitForTask(store.eraseReplacedValues())) << c.name;
    // Read while the store is open, as a killed process leaves the files.
    EXPECT_FALSE(bytesOnDisk().contains(secret)) << c.name;
    EXPECT_EQ(PreferenceStore(path()).getString("other"), QString(300, 'o')) << c.name;
    earlier.reset();
  }
}

TEST_F(PreferenceStoreTest, AppGroupStoreKeepsItsOwnDatabaseInTheGroupFolder) {
  // The group store stays open while a second one reads the same folder, so the value is seen
  // through the file.
  AppGroupStore group(m_dir.path());
  waitForTask(group.setString("flutter.quitter", "{}"));
  EXPECT_TRUE(QFile::exists(AppGroupStore::databasePathIn(m_dir.path())));
  EXPECT_EQ(AppGroupStore(m_dir.path()).getString("flutter.quitter"), QString("{}"));
}

// Child side of the crash test: writes, says so, then waits to be killed.
TEST(PreferenceStoreCrashChild, WriteThenWaitForKill) {
  // In a normal run the variable is unset and the test skips itself; the parent test sets it to
  // the database path.
  const QString path = qEnvironmentVariable("VELMORA_CRASH_CHILD_DB");
  if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of the crash test";
  PreferenceStore store(path);
  ASSERT_TRUE(waitForTask(store.setString("acknowledged", "yes")));
  // The line is printed after the write has completed, so it is a promise the parent can test.
  // std::endl flushes it; left in a pipe's buffer, it would not reach the parent during the sleep.
  std::cout << "ACKNOWLEDGED" << std::endl;
  // The store stays open, so the kill strikes before its destructor can fold the log. The limit
  // ends a child whose parent went away.
  QThread::sleep(60);
}

TEST_F(PreferenceStoreTest, AnAcknowledgedWriteSurvivesSigkill) {
  ChildTestProcess child("PreferenceStoreCrashChild.*", "VELMORA_CRASH_CHILD_DB", path());
  ASSERT_TRUE(child.startAndWaitFor("ACKNOWLEDGED")) << child.output().toStdString();
  child.kill();
  // CrashExit shows that the child died from the signal and did not close its store in an orderly
  // way.
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(PreferenceStore(path()).getString("acknowledged"), QString("yes"));
}

}  // namespace

// Two stores on one file stand for two processes of one home, each with its own memory copy.
TEST_F(PreferenceStoreTest, UpdatesFromTwoStoresOnOneFileInterleavedLoseNone) {
  PreferenceStore first(path());
  PreferenceStore second(path());
  // The item is captured by value because the function runs later on the writer thread, after the
  // argument's lifetime. An absent or empty list starts with the bare item, so no leading comma
  // adds an empty entry.
  const auto append = [](const QString& item) {
    return [item](std::optional<QString> current) {
      return current && !current->isEmpty() ? *current + "," + item : item;
    };
  };
  std::vector<QCoro::Task<std::optional<QString>>> running;
  for (int i = 0; i < 25; ++i) {
    running.push_back(first.updateString("list", append(QString("a%1").arg(i))));
    running.push_back(second.updateString("list", append(QString("b%1").arg(i))));
  }
  for (auto& task : running) ASSERT_TRUE(waitForTask(std::move(task)).has_value());
  const QStringList items = waitForTask(first.reloadString("list")).value_or("").split(',');
  // A lost update would leave fewer than 50 items. The set below also rules out one item appended
  // twice while another went missing.
  EXPECT_EQ(items.size(), 50);
  EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), 50);
  // Each store's memory copy follows the file once it has read or written it.
  EXPECT_EQ(first.getString("list"), waitForTask(second.reloadString("list")));
}

TEST_F(PreferenceStoreTest, ReloadSeesAnotherStoresWriteAndItsRemoval) {
  PreferenceStore reader(path());
  {
    PreferenceStore writer(path());
    ASSERT_TRUE(waitForTask(writer.setInt("count", 7)));
    ASSERT_TRUE(waitForTask(writer.setString("text", "x")));
  }
  EXPECT_EQ(reader.getInt("count"), std::nullopt) << "the memory copy was read at construction";
  EXPECT_EQ(waitForTask(reader.reloadInt("count")), 7);
  EXPECT_EQ(reader.getInt("count"), 7);
  // The update starts from the 7 in the file and writes 7 + 1 = 8, which the store opened at the
  // end reads back.
  EXPECT_EQ(waitForTask(reader.updateInt("count", [](auto n) { return n.value_or(0) + 1; })), 8);
  {
    PreferenceStore remover(path());
    ASSERT_TRUE(waitForTask(remover.remove("text")));
  }
  // A reload that finds the key gone takes it out of memory as well, rather than keeping the old
  // text.
  ASSERT_TRUE(waitForTask(reader.reloadString("text")) == std::nullopt);
  EXPECT_FALSE(reader.containsKey("text"));
  PreferenceStore later(path());
  EXPECT_EQ(later.getInt("count"), 8);
}

TEST_F(PreferenceStoreTest, AnUpdateOfAValueOfAnotherTypeStartsFromNone) {
  PreferenceStore store(path());
  ASSERT_TRUE(waitForTask(store.setString("count", "seven")));
  // Starting from -1 makes the check mean something: none afterwards shows that the function ran
  // and was given none. It runs on the writer thread, and the value is read after the task has
  // completed.
  std::optional<qint64> seen = -1;
  EXPECT_EQ(waitForTask(store.updateInt("count", [&seen](auto n) {
              seen = n;
              return qint64(1);
            })),
            1);
  EXPECT_EQ(seen, std::nullopt);
  // The write replaces the type along with the value, so the former string now reads as an
  // integer.
  EXPECT_EQ(store.getInt("count"), 1);
}
