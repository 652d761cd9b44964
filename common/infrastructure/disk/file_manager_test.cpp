#include "common/infrastructure/disk/file_manager.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace {

QByteArray readAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

class FileManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { FileManager::initAppDirectories(); }
  FileManager files;
};

TEST_F(FileManagerTest, SavingTwiceUnderOneNameReplacesTheFile) {
  waitForTask(files.saveBytesAsTemporaryFile("first, longer", "share.png"));
  const QString path = waitForTask(files.saveBytesAsTemporaryFile("second", "share.png"));
  EXPECT_EQ(readAll(path), QByteArray("second"));
  EXPECT_EQ(path, waitForTask(files.loadFileFromTemporaryDirectory("share.png")));
}

TEST_F(FileManagerTest, FoldersAreDistinct) {
  const QString temp = waitForTask(files.appTemporaryPath());
  const QString docs = waitForTask(files.appDocumentsPath());
  const QString support = waitForTask(files.appSupportPath());
  EXPECT_NE(temp, docs);
  EXPECT_NE(docs, support);
  const QString saved = waitForTask(files.saveBytesAsDocumentsFile("x", "n.png"));
  EXPECT_TRUE(saved.startsWith(docs + "/"));
}

TEST_F(FileManagerTest, NamesThatLeaveTheFolderAreRefused) {
  for (const QString name : {"../escape", "a/b", "..", "", "sub\\file"}) {
    EXPECT_THROW(waitForTask(files.saveBytesAsTemporaryFile("x", name)), InvalidFileName)
        << name.toStdString();
    EXPECT_THROW(waitForTask(files.loadFileFromPermanentDirectory(name)), InvalidFileName);
  }
}

TEST_F(FileManagerTest, PermanentCopyAndRemovalOfAMissingFile) {
  const QString source = waitForTask(files.saveBytesAsTemporaryFile("avatar", "picked.jpg"));
  const QString copy = waitForTask(files.copyFileToPermanentDirectory(source, "avatar.jpg"));
  EXPECT_EQ(readAll(copy), QByteArray("avatar"));
  waitForTask(files.removeFileFromPermanentDirectory("avatar.jpg"));
  EXPECT_FALSE(QFile::exists(copy));
  waitForTask(files.removeFileFromPermanentDirectory("never-there.jpg"));
}

TEST_F(FileManagerTest, ClearingTheTemporaryFolderKeepsItsPathUsable) {
  const QString before = waitForTask(files.appTemporaryPath());
  const QString old = waitForTask(files.saveBytesAsTemporaryFile("x", "old.png"));
  waitForTask(files.clearTemporaryDirectory());
  EXPECT_FALSE(QFile::exists(old));
  EXPECT_EQ(waitForTask(files.appTemporaryPath()), before);
  EXPECT_TRUE(QFile::exists(waitForTask(files.saveBytesAsTemporaryFile("y", "new.png"))));
}

TEST_F(FileManagerTest, AClearingThatCannotMakeTheFolderAgainFails) {
  const QString path = waitForTask(files.appTemporaryPath());
  ASSERT_TRUE(QDir(path).removeRecursively());
  QFile standIn(path);
  ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
  standIn.close();
  EXPECT_THROW(waitForTask(files.clearTemporaryDirectory()), std::runtime_error);
  ASSERT_TRUE(QFile::remove(path));
  waitForTask(files.clearTemporaryDirectory());
  EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(FileManagerTest, AWidgetIsRenderedAtExactlyTheRequestedPixels) {
  QLabel label("Shared progress");
  const QString path =
      waitForTask(files.saveWidgetAsTemporaryFile(&label, QSizeF(1000, 1000), "progress.png"));
  const QImage image(path);
  EXPECT_EQ(image.size(), QSize(1000, 1000));
}

}  // namespace
