#include "platform/app_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

int appFolderMode(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  return static_cast<int>(status.st_mode & 07777);
}

TEST(AppPaths, TheHomeAndTheAppGroupArePrivateToTheUser) {
  QTemporaryDir root;
  const QByteArray givenHome = qgetenv("VELMORA_HOME");
  const struct {
    const char* name;
    int modeBefore;  // -1: the folder does not exist yet
    int modeAfter;
  } cases[] = {
      {"new", -1, 0700},
      {"left open by an earlier version", 0755, 0700},
      {"shared and sticky, named by mistake", 01777, 01777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString home = root.filePath(c.name) + "/velmora";
    if (c.modeBefore >= 0) {
      ASSERT_TRUE(QDir().mkpath(home));
      ASSERT_EQ(::chmod(QFile::encodeName(home).constData(), c.modeBefore), 0);
    }
    qputenv("VELMORA_HOME", home.toUtf8());
    EXPECT_EQ(AppPaths::home(), home);
    EXPECT_EQ(appFolderMode(home), c.modeAfter);
    EXPECT_EQ(AppPaths::appGroup(), home + "/app_group");
    EXPECT_EQ(appFolderMode(home + "/app_group"), 0700);
  }
  qputenv("VELMORA_HOME", givenHome);
}

}  // namespace
