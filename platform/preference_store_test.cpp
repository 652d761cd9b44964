#include "platform/preference_store.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>

#include "platform/app_group_store.h"

namespace {

class PreferenceStoreTest : public ::testing::Test {
 protected:
  QString path() const { return m_dir.path() + "/prefs.sqlite"; }
  QTemporaryDir m_dir;
};

TEST_F(PreferenceStoreTest, EveryTypeSurvivesARestart) {
  {
    PreferenceStore store(path());
    EXPECT_TRUE(waitForTask(store.setBool("bool", true)));
    EXPECT_TRUE(waitForTask(store.setInt("int", 9007199254740993LL)));
    EXPECT_TRUE(waitForTask(store.setDouble("double", 0.1 + 0.2)));
    EXPECT_TRUE(waitForTask(store.setString("string", "zażółć \"quoted\"\n")));
    EXPECT_TRUE(waitForTask(store.setStringList("list", {"a", "", "c,d"})));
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
  PreferenceStore store(path());
  waitForTask(store.setString("key", "text"));
  EXPECT_EQ(store.getInt("key"), std::nullopt);
  EXPECT_EQ(store.getBool("missing"), std::nullopt);
  EXPECT_TRUE(store.containsKey("key"));
  EXPECT_FALSE(store.containsKey("missing"));
}

TEST_F(PreferenceStoreTest, AWriteIsVisibleAtOnceBeforeItIsDurable) {
  PreferenceStore store(path());
  auto pending = store.setString("quitter", "new");
  EXPECT_EQ(store.getString("quitter"), QString("new"));
  EXPECT_TRUE(waitForTask(std::move(pending)));
}

TEST_F(PreferenceStoreTest, OverlappingWritesLandInTheOrderTheyWereStarted) {
  {
    PreferenceStore store(path());
    std::vector<QCoro::Task<bool>> writes;
    for (int i = 0; i < 50; ++i) writes.push_back(store.setInt("counter", i));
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
    file.write(QByteArray(4096, '\x5a'));
  }
  PreferenceStore store(path());
  EXPECT_TRUE(store.recoveredFromDamage());
  EXPECT_TRUE(store.getKeys().isEmpty());
  EXPECT_TRUE(waitForTask(store.setString("after", "works")));
  EXPECT_EQ(PreferenceStore(path()).getString("after"), QString("works"));
  EXPECT_EQ(QDir(m_dir.path()).entryList({"prefs.sqlite.damaged-*"}).size(), 1);
}

TEST_F(PreferenceStoreTest, AppGroupStoreKeepsItsOwnDatabaseInTheGroupFolder) {
  AppGroupStore group(m_dir.path());
  waitForTask(group.setString("flutter.quitter", "{}"));
  EXPECT_TRUE(QFile::exists(AppGroupStore::databasePathIn(m_dir.path())));
  EXPECT_EQ(AppGroupStore(m_dir.path()).getString("flutter.quitter"), QString("{}"));
}

// Child side of the crash test: writes, says so, then waits to be killed.
TEST(PreferenceStoreCrashChild, WriteThenWaitForKill) {
  const QString path = qEnvironmentVariable("VELMORA_CRASH_CHILD_DB");
  if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of the crash test";
  PreferenceStore store(path);
  ASSERT_TRUE(waitForTask(store.setString("acknowledged", "yes")));
  std::cout << "ACKNOWLEDGED" << std::endl;
  QThread::sleep(60);
}

TEST_F(PreferenceStoreTest, AnAcknowledgedWriteSurvivesSigkill) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VELMORA_CRASH_CHILD_DB", path());
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=PreferenceStoreCrashChild.*"});
  ASSERT_TRUE(child.waitForStarted());
  QByteArray output;
  while (!output.contains("ACKNOWLEDGED") && child.waitForReadyRead(20000)) {
    output += child.readAllStandardOutput();
  }
  ASSERT_TRUE(output.contains("ACKNOWLEDGED")) << output.toStdString();
  child.kill();  // SIGKILL: no destructor, no flush
  child.waitForFinished();
  EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(PreferenceStore(path()).getString("acknowledged"), QString("yes"));
}

}  // namespace
