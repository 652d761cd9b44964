#include "quitter/push/avatar_downloader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>

#include "testing/fake_backend.h"
#include "testing/wait_for_task.h"

namespace {

class AvatarDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend.addRoute("users/picture", "GET", FakeBackend::Access::anyone,
                     [this](const FakeBackend::Request& request, FakeBackend::Session*) {
                       if (request.queryValue("file") == "gone.png") {
                         return FakeBackend::Reply{404, "", {}};
                       }
                       return FakeBackend::Reply{200, body, {}};
                     });
  }

  QUrl address(const QString& file) const {
    return *AvatarDownloader::circleCuttedUrl(backend.baseAddress(), file);
  }

  QString cacheFolder() const { return m_temporary.path() + "/notificationAvatar"; }

  FakeBackend backend;
  QByteArray body = "picture bytes";
  QTemporaryDir m_temporary;
  AvatarDownloader downloader{[this]() -> QCoro::Task<QString> { co_return m_temporary.path(); }};
};

TEST_F(AvatarDownloaderTest, ANameFromAPushNeverLeavesTheCacheFolder) {
  for (const QString name : {"../../escape.png", "/etc/passwd", "a/../../b", ".."}) {
    const QString path = waitForTask(downloader.downloadAvatar(address(name), name));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(cacheFolder()).absoluteFilePath())
        << name.toStdString();
    EXPECT_EQ(QFileInfo(path).fileName(), AvatarDownloader::cacheFileName(name));
  }
  EXPECT_EQ(QDir(m_temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList{"notificationAvatar"});
}

TEST_F(AvatarDownloaderTest, AFileOnceThereIsReusedWithoutAskingAgain) {
  const QString first = waitForTask(downloader.downloadAvatar(address("a.png"), "a.png"));
  body = "changed";
  const QString second = waitForTask(downloader.downloadAvatar(address("a.png"), "a.png"));
  EXPECT_EQ(first, second);
  EXPECT_EQ(backend.requestsTo("users/picture").size(), 1);
  QFile file(second);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "picture bytes");
}

TEST_F(AvatarDownloaderTest, FailedOrOversizedDownloadsFailAndLeaveNoFile) {
  EXPECT_THROW(waitForTask(downloader.downloadAvatar(address("gone.png"), "gone.png")),
               std::runtime_error);
  body = QByteArray(AvatarDownloader::kMaxBytes + 1, 'x');
  EXPECT_THROW(waitForTask(downloader.downloadAvatar(address("big.png"), "big.png")),
               std::runtime_error);
  EXPECT_THROW(waitForTask(downloader.downloadAvatar(QUrl("file:///etc/passwd"), "f.png")),
               std::runtime_error);
  EXPECT_TRUE(QDir(cacheFolder()).entryList(QDir::Files).isEmpty());
  body = QByteArray(AvatarDownloader::kMaxBytes, 'x');
  EXPECT_NO_THROW(waitForTask(downloader.downloadAvatar(address("max.png"), "max.png")));
}

TEST(AvatarDownloaderAddress, IsTheCirclePictureOfTheFileAndNoneWithoutOne) {
  const QUrl url = *AvatarDownloader::circleCuttedUrl("https://api.test/velmora-server", "a b&c.png");
  EXPECT_EQ(url.path(), "/velmora-server/users/picture");
  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue("file", QUrl::FullyDecoded), "a b&c.png");
  EXPECT_EQ(query.queryItemValue("size"), "256");
  EXPECT_EQ(query.queryItemValue("shape"), "circle");
  EXPECT_EQ(AvatarDownloader::circleCuttedUrl("https://api.test", std::nullopt), std::nullopt);
  EXPECT_EQ(AvatarDownloader::circleCuttedUrl("https://api.test", ""), std::nullopt);
  const QUrl again = *AvatarDownloader::circleCuttedUrl("https://api.test", url.toString());
  EXPECT_EQ(QUrlQuery(again).queryItemValue("file", QUrl::FullyDecoded), "a b&c.png");
}

}  // namespace
