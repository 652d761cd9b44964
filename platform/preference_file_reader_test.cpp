#include "platform/preference_file_reader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
