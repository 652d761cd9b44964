#include "platform/preference_file_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "platform/preference_store.h"
#include "testing/wait_for_task.h"

namespace {

class PreferenceFileReaderTest : public ::testing::Test {
 protected:
  QString path() const { return m_dir.path() + "/group.sqlite"; }
  QTemporaryDir m_dir;
};

TEST_F(PreferenceFileReaderTest, SeesEachCommittedWriteOfAStoreThatStaysOpen) {
  PreferenceStore writer(path());
  ASSERT_TRUE(waitForTask(writer.setString("k", "first")));
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), QString("first"));
  ASSERT_TRUE(waitForTask(writer.setString("k", "second")));
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), QString("second"));
  ASSERT_TRUE(waitForTask(writer.remove("k")));
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), std::nullopt);
}

TEST_F(PreferenceFileReaderTest, AnswersOnlyStringsAndKeepsThemExact) {
  const QString loneSurrogate = QString("a") + QChar(0xD800) + "b";
  {
    PreferenceStore writer(path());
    ASSERT_TRUE(waitForTask(writer.setInt("number", 5)));
    ASSERT_TRUE(waitForTask(writer.setString("exact", loneSurrogate)));
  }
  EXPECT_EQ(PreferenceFileReader::readString(path(), "number"), std::nullopt);
  EXPECT_EQ(PreferenceFileReader::readString(path(), "absent"), std::nullopt);
  EXPECT_EQ(PreferenceFileReader::readString(path(), "exact"), loneSurrogate);
}

TEST_F(PreferenceFileReaderTest, RefusesAValueAboveTheCapCountedInStoredBytes) {
  constexpr qsizetype cap = PreferenceFileReader::kMaxValueBytes;
  const struct {
    const char* key;
    QString value;
    bool read;
  } cases[] = {
      {"ascii at the cap", QString(cap, 'x'), true},
      {"ascii one byte above", QString(cap + 1, 'x'), false},
      // Two bytes a letter in the file: fewer letters than the cap, more bytes.
      {"two-byte letters at the cap", QString(cap / 2, QChar(0xE9)), true},
      {"two-byte letters above", QString(cap / 2 + 1, QChar(0xE9)), false},
      {"megabytes", QString(8 * 1024 * 1024, 'x'), false},
  };
  {
    PreferenceStore writer(path());
    for (const auto& c : cases) ASSERT_TRUE(waitForTask(writer.setString(c.key, c.value)));
  }
  for (const auto& c : cases) {
    const std::optional<QString> read = PreferenceFileReader::readString(path(), c.key);
    EXPECT_EQ(read.has_value(), c.read) << c.key;
    if (c.read && read) EXPECT_EQ(*read, c.value) << c.key;
  }
}

// A writer killed in the middle of its work can leave the file held; a companion must not keep
// its work waiting on it.
TEST_F(PreferenceFileReaderTest, GivesUpSoonOnAFileAWriterHolds) {
  {
    PreferenceStore writer(path());
    ASSERT_TRUE(waitForTask(writer.setString("k", "value")));
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "UPDATE preferences SET key = key;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  QElapsedTimer timer;
  timer.start();
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), std::nullopt);
  const auto budget = PreferenceFileReader::kBusyBudget.count();
  EXPECT_GE(timer.elapsed(), budget / 2);
  EXPECT_LT(timer.elapsed(), budget + 3000);
  sqlite3_exec(holder, "COMMIT; PRAGMA locking_mode=NORMAL; SELECT 1 FROM preferences;", nullptr,
               nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), QString("value"));
}

TEST_F(PreferenceFileReaderTest, LeavesAMissingOrForeignFileAsItIs) {
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), std::nullopt);
  EXPECT_FALSE(QFile::exists(path()));

  QFile foreign(path());
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  foreign.write("not a database at all, just text");
  foreign.close();
  EXPECT_EQ(PreferenceFileReader::readString(path(), "k"), std::nullopt);
  ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
  EXPECT_EQ(foreign.readAll(), QByteArray("not a database at all, just text"));
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"group.sqlite"});
}

}  // namespace
