#include "quitter/infrastructure/user_avatar_database.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "common/infrastructure/disk/file_manager.h"
#include "platform/preference_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

using Image = UserAvatarDatabase::Image;

class UserAvatarDatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override { FileManager::initAppDirectories(); }

  std::unique_ptr<UserAvatarDatabase> database(std::optional<QString> signedInAvatar = {}) {
    return std::make_unique<UserAvatarDatabase>(
        m_store, m_clock, [signedInAvatar] { return signedInAvatar; },
        [](const QString& name) { return "https://avatars.test/users/picture?file=" + name; });
  }
  QString pictureFile() {
    const QString path = m_dir.filePath("picked.jpg");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg bytes");
    return path;
  }
  void flush() { waitForTask(m_store->setBool("flush", true)); }

  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
};

TEST_F(UserAvatarDatabaseTest, SaveCopiesUnderATimedNameAndRemoveDeletesEverything) {
  auto avatars = database();
  QSignalSpy changes(avatars.get(), &UserAvatarDatabase::changed);
  waitForTask(avatars->saveOfflineAvatar(pictureFile()));
  const QString name = QStringLiteral("avatar%1.jpg").arg(m_clock->now().toMSecsSinceEpoch());
  EXPECT_EQ(m_store->getString(UserAvatarDatabase::kAvatarKey), name);
  ASSERT_TRUE(avatars->offlineAvatarFile().has_value());
  EXPECT_EQ(QFileInfo(*avatars->offlineAvatarFile()).fileName(), name);
  EXPECT_TRUE(QFile::exists(*avatars->offlineAvatarFile()));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(avatars->getAvatarImageProvider(false),
            (Image{Image::Source::file, *avatars->offlineAvatarFile()}));

  const QString copy = *avatars->offlineAvatarFile();
  waitForTask(m_store->setString(UserAvatarDatabase::kOldAvatarKey, "old"));
  avatars->removeOfflineAvatar();
  EXPECT_FALSE(avatars->offlineAvatarFile().has_value());
  EXPECT_EQ(changes.count(), 2);
  flush();
  QCoreApplication::processEvents();
  EXPECT_FALSE(m_store->containsKey(UserAvatarDatabase::kAvatarKey));
  EXPECT_FALSE(m_store->containsKey(UserAvatarDatabase::kOldAvatarKey));
  EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(UserAvatarDatabaseTest, LoadFindsTheKeptPictureAndNotifies) {
  waitForTask(database()->saveOfflineAvatar(pictureFile()));
  auto later = database();
  QSignalSpy changes(later.get(), &UserAvatarDatabase::changed);
  waitForTask(later->loadOfflineAvatarFile());
  ASSERT_TRUE(later->offlineAvatarFile().has_value());
  EXPECT_TRUE(QFile::exists(*later->offlineAvatarFile()));
  EXPECT_EQ(changes.count(), 1);

  waitForTask(m_store->remove(UserAvatarDatabase::kAvatarKey));
  waitForTask(later->loadOfflineAvatarFile());
  EXPECT_FALSE(later->offlineAvatarFile().has_value());
  EXPECT_EQ(changes.count(), 2);
}

TEST_F(UserAvatarDatabaseTest, StoredNamesThatLeaveTheFolderAreRefused) {
  for (const char* name : {"../secrets.jpg", "a/b.jpg", "..", "/etc/passwd"}) {
    waitForTask(m_store->setString(UserAvatarDatabase::kAvatarKey, name));
    auto avatars = database();
    waitForTask(avatars->loadOfflineAvatarFile());
    EXPECT_FALSE(avatars->offlineAvatarFile().has_value()) << name;
    EXPECT_EQ(avatars->getAvatarImageProvider(false).source, Image::Source::asset) << name;
  }
}

TEST_F(UserAvatarDatabaseTest, PictureSourceFollowsTheAccountAndTheKeptFile) {
  const Image fallback{Image::Source::asset, UserAvatarDatabase::kDefaultAvatarAsset};
  EXPECT_EQ(database()->getAvatarImageProvider(true), fallback);
  EXPECT_EQ(database()->getAvatarImageProvider(false), fallback);
  auto signedIn = database(QString("abc.jpg"));
  EXPECT_EQ(signedIn->onlineAvatarUrl(), "abc.jpg");
  EXPECT_EQ(signedIn->getAvatarImageProvider(true),
            (Image{Image::Source::network, "https://avatars.test/users/picture?file=abc.jpg"}));
  EXPECT_EQ(signedIn->getAvatarImageProvider(false), fallback);
}

}  // namespace
