/*
 * Checks that the loader returns what the app group's store holds at the moment of each call, and
 * none when there is nothing usable. Tests write through AppGroupStore and read through
 * SharedQuitterLoader, which meet only in the folder and the key. Each write is waited for before
 * the next load, since setString() hands back a task and an unfinished one could leave the old
 * value in place.
 */
#include "widget_extension/core/shared_quitter_loader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/app_group_store.h"
#include "platform/app_paths.h"
#include "platform/preference_file_reader.h"
#include "testing/wait_for_task.h"

namespace QuitFigures {
namespace {

const QString kRecord = QStringLiteral(
    R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerDay":5,"cigarettesPerPack":5,"packPrice":5.0})");

class SharedQuitterLoaderTest : public ::testing::Test {
 protected:
  // Each test gets a new folder, removed when the test ends, so no store carries over from one to
  // the next.
  QTemporaryDir m_group;
};

TEST_F(SharedQuitterLoaderTest, NoStoreGivesNothingAndLeavesTheFolderAsItWas) {
  EXPECT_EQ(SharedQuitterLoader(m_group.path()).load(), std::nullopt);
  // Looking for a store must not create one.
  EXPECT_TRUE(QDir(m_group.path()).isEmpty());
}

TEST_F(SharedQuitterLoaderTest, AStoreThatAppearsLaterIsFoundWithoutARestart) {
  const SharedQuitterLoader loader(m_group.path());
  EXPECT_EQ(loader.load(), std::nullopt);
  // The loader already exists and has come back empty once; the same object must now find the
  // store.
  AppGroupStore store(m_group.path());
  ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, kRecord)));
  ASSERT_TRUE(loader.load());
  EXPECT_EQ(loader.load()->cigarettesPerDay, 5);
}

TEST_F(SharedQuitterLoaderTest, EveryCallReadsWhatTheStoreHoldsNow) {
  AppGroupStore store(m_group.path());
  const SharedQuitterLoader loader(m_group.path());
  ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, kRecord)));
  EXPECT_EQ(loader.load()->cigarettesPerDay, 5);
  QString changed = kRecord;
  // A plain text replacement: it relies on kRecord spelling this member exactly so, without
  // spaces.
  changed.replace("\"cigarettesPerDay\":5", "\"cigarettesPerDay\":12");
  ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, changed)));
  EXPECT_EQ(loader.load()->cigarettesPerDay, 12);
}

TEST_F(SharedQuitterLoaderTest, AnythingUnreadableGivesNothing) {
  AppGroupStore store(m_group.path());
  const SharedQuitterLoader loader(m_group.path());
  EXPECT_EQ(loader.load(), std::nullopt);  // no key
  // An empty text, a text that is not JSON, and valid JSON whose quitDate has the wrong type.
  for (const QString& text : {QString(""), QString("not json"), QString("{\"quitDate\":1}")}) {
    ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, text)));
    EXPECT_EQ(loader.load(), std::nullopt) << text.toStdString();
  }
  ASSERT_TRUE(waitForTask(store.remove(SharedQuitterLoader::kKey)));
  // A number under the key is not a text and must give none as well.
  ASSERT_TRUE(waitForTask(store.setInt(SharedQuitterLoader::kKey, 5)));
  EXPECT_EQ(loader.load(), std::nullopt);
}

TEST_F(SharedQuitterLoaderTest, ARecordAboveTheSizeCapIsRefusedEvenWhenItIsValid) {
  AppGroupStore store(m_group.path());
  const SharedQuitterLoader loader(m_group.path());
  // Trailing spaces are valid JSON, so the size is the one reason to refuse this text; the
  // two-space record below confirms that padding itself does no harm.
  const QString padded = kRecord + QString(PreferenceFileReader::kMaxValueBytes, ' ');
  ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, padded)));
  EXPECT_EQ(loader.load(), std::nullopt);
  ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, kRecord + "  ")));
  EXPECT_TRUE(loader.load());
}

TEST_F(SharedQuitterLoaderTest, TheHomesAppGroupIsWhatTimelinesRead) {
  AppGroupStore store(AppPaths::appGroup());
  // Needs a home whose app group holds no record yet.
  EXPECT_EQ(loadSharedQuitter(), std::nullopt);
  ASSERT_TRUE(waitForTask(store.setString(SharedQuitterLoader::kKey, kRecord)));
  ASSERT_TRUE(loadSharedQuitter());
  EXPECT_EQ(loadSharedQuitter()->quitDate, "2020-10-10T12:24:42.000Z");
}

}  // namespace
}  // namespace QuitFigures
