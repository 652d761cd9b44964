#include "common/widget/cache_manager.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLabel>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "common/widget/app_cached_network_image.h"
#include "testing/fake_backend.h"
#include "testing/followed_task.h"
#include "testing/streaming_http_server.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

QByteArray pngBytes(QSize size, QColor color) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class CacheManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    m_backend.addRoute("pictures/green.png", "GET", FakeBackend::Access::anyone,
                       [](const FakeBackend::Request&, FakeBackend::Session*) {
                         return FakeBackend::Reply{200, pngBytes({8, 4}, Qt::green),
                                                   {{"Content-Type", "image/png"}}};
                       });
    m_backend.addRoute("pictures/text", "GET", FakeBackend::Access::anyone,
                       [](const FakeBackend::Request&, FakeBackend::Session*) {
                         return FakeBackend::Reply{200, "not a picture", {}};
                       });
  }
  QUrl url(const QString& path) const { return QUrl(m_backend.baseAddress() + "/" + path); }
  int hits(const QString& path) const { return m_backend.requestsTo(path).size(); }

  FakeBackend m_backend;
  QTemporaryDir m_folder;
};

TEST_F(CacheManagerTest, DownloadsOnceThenServesFromMemoryAndDisk) {
  {
    CacheManager manager(m_folder.path());
    const QImage image = waitForTask(manager.getImage(url("pictures/green.png")));
    EXPECT_EQ(image.size(), QSize(8, 4));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::green));
    waitForTask(manager.getImage(url("pictures/green.png")));
    EXPECT_EQ(hits("pictures/green.png"), 1);
  }
  // A later run of the app finds the picture on disk.
  CacheManager later(m_folder.path());
  EXPECT_EQ(waitForTask(later.getImage(url("pictures/green.png"))).size(), QSize(8, 4));
  EXPECT_EQ(hits("pictures/green.png"), 1);
}

TEST_F(CacheManagerTest, AFailedPictureIsAskedForAgainOnlyAfterAWhile) {
  const auto clock = std::make_shared<VirtualClock>();
  CacheManager manager(m_folder.path(), {}, clock);
  m_backend.answerNextStatus("pictures/green.png", 404);
  EXPECT_THROW(waitForTask(manager.getImage(url("pictures/green.png"))), ImageLoadError);
  EXPECT_THROW(waitForTask(manager.getImage(url("pictures/green.png"))), ImageLoadError);
  EXPECT_EQ(hits("pictures/green.png"), 1);
  clock->advance(CacheManager::Limits().retryAfter - 1s);
  EXPECT_THROW(waitForTask(manager.getImage(url("pictures/green.png"))), ImageLoadError);
  clock->advance(1s);
  EXPECT_NO_THROW(waitForTask(manager.getImage(url("pictures/green.png"))));
  EXPECT_EQ(hits("pictures/green.png"), 2);

  EXPECT_THROW(waitForTask(manager.getImage(url("pictures/text"))), ImageLoadError);
  EXPECT_THROW(waitForTask(manager.getImage(url("pictures/text"))), ImageLoadError);
  EXPECT_EQ(hits("pictures/text"), 1);
  clock->advance(CacheManager::Limits().retryAfter);
  EXPECT_THROW(waitForTask(manager.getImage(url("pictures/text"))), ImageLoadError);
  EXPECT_EQ(hits("pictures/text"), 2);
}

TEST_F(CacheManagerTest, EveryoneAskingForAPictureMeanwhileSharesItsDownload) {
  CacheManager manager(m_folder.path());
  for (const bool fails : {false, true}) {
    const QString path = fails ? "pictures/text" : "pictures/green.png";
    m_backend.delayNext(path, 100ms);
    QList<std::shared_ptr<FollowedTask>> askers;
    for (int i = 0; i < 5; ++i) askers << followTask(manager.getImage(url(path)));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(askers.begin(), askers.end(), [](auto& a) { return a->ended; }); },
        10000));
    for (const auto& asker : askers) EXPECT_EQ(asker->failedWith<ImageLoadError>(), fails) << path.toStdString();
    EXPECT_EQ(hits(path), 1) << path.toStdString();
  }
}

// What a hostile server may answer for a picture: each is given up within its bound, and the
// address is not asked for again at once.
TEST_F(CacheManagerTest, HostilePictureDownloadsEndWithinTheirBounds) {
  const QByteArray bomb = pngBytes({4200, 4200}, Qt::red);
  struct Case {
    const char* name;
    std::function<void(StreamingHttpServer&)> serve;
  };
  const QList<Case> cases{
      {"1.5 GB declared",
       [](StreamingHttpServer& server) {
         server.head = "HTTP/1.1 200 OK\r\nContent-Length: 1500000000\r\n\r\n";
       }},
      {"endless", [](StreamingHttpServer& server) { server.sendEndlessChunks('x'); }},
      {"to the end of an endless connection",
       [](StreamingHttpServer& server) { server.head = "HTTP/1.0 200 OK\r\n\r\n"; }},
      {"stalled",
       [](StreamingHttpServer& server) {
         server.head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
         server.interval = 1h;
       }},
      {"dripping",
       [](StreamingHttpServer& server) {
         server.head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
         server.piece = "x";
         server.interval = 50ms;
       }},
      {"small, decoded huge",
       [&](StreamingHttpServer& server) {
         server.head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(bomb.size()) +
                       "\r\n\r\n";
         server.piece = bomb;
         server.pieces = 1;
       }},
  };
  CacheManager::Limits limits;
  limits.stall = 300ms;
  limits.deadline = 1s;
  for (const Case& c : cases) {
    StreamingHttpServer server;
    c.serve(server);
    CacheManager manager(m_folder.path(), limits);
    const QUrl picture(server.address("avatar.png"));
    QElapsedTimer elapsed;
    elapsed.start();
    const auto first = followTask(manager.getImage(picture));
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->ended; }, 10000)) << c.name;
    EXPECT_TRUE(first->failedWith<ImageLoadError>()) << c.name;
    EXPECT_LT(elapsed.elapsed(), 3000) << c.name;
    EXPECT_LT(server.bytesSent(), 24 * 1024 * 1024) << c.name;
    EXPECT_THROW(waitForTask(manager.getImage(picture)), ImageLoadError) << c.name;
    EXPECT_EQ(server.requests(), 1) << c.name;
  }
}

TEST_F(CacheManagerTest, OnlyHttpsAndHttpAddressesAreLoaded) {
  QTemporaryDir local;
  const QString file = local.filePath("secret.png");
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(pngBytes({2, 2}, Qt::red));
  out.close();
  CacheManager manager(m_folder.path());
  for (const QUrl& bad : {QUrl::fromLocalFile(file), QUrl("qrc:/packages/common/assets/chat/avatar.png"),
                          QUrl("ftp://127.0.0.1/x.png"), QUrl("data:image/png;base64,AAAA"),
                          QUrl("not an address")}) {
    SCOPED_TRACE(bad.toString().toStdString());
    EXPECT_THROW(waitForTask(manager.getImage(bad)), ImageLoadError);
  }
}

TEST_F(CacheManagerTest, NetworkImageShowsPlaceholderThenPicture) {
  auto manager = std::make_shared<CacheManager>(m_folder.path());
  AppCachedNetworkImage image(url("pictures/green.png"),
                              {.cacheManager = manager,
                               .placeholder = [] { return new QLabel("wait"); },
                               .errorWidget = [] { return new QLabel("error"); },
                               .width = 40,
                               .height = 20});
  QSignalSpy spy(&image, &AppCachedNetworkImage::stateChanged);
  EXPECT_EQ(image.state(), AppCachedNetworkImage::State::loading);
  ASSERT_NE(image.findChild<QLabel*>(), nullptr);
  EXPECT_EQ(image.findChild<QLabel*>()->text(), "wait");
  ASSERT_TRUE(spy.wait(10000));
  EXPECT_EQ(image.state(), AppCachedNetworkImage::State::loaded);
  EXPECT_EQ(image.image().size(), QSize(8, 4));
  EXPECT_EQ(image.size(), QSize(40, 20));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(image.findChild<QLabel*>(), nullptr);
  // Shrunk to fit, never enlarged: 8 × 4 in the middle of 40 × 20.
  QImage shown(image.size(), QImage::Format_ARGB32);
  shown.fill(Qt::transparent);
  image.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(shown.pixelColor(20, 10), QColor(Qt::green));
  EXPECT_EQ(shown.pixelColor(2, 2).alpha(), 0);
}

TEST_F(CacheManagerTest, NetworkImageShowsTheErrorWidgetWhenTheLoadFails) {
  auto manager = std::make_shared<CacheManager>(m_folder.path());
  m_backend.answerNextStatus("pictures/green.png", 500);
  AppCachedNetworkImage image(url("pictures/green.png"),
                              {.cacheManager = manager,
                               .placeholder = [] { return new QLabel("wait"); },
                               .errorWidget = [] { return new QLabel("error"); }});
  QSignalSpy spy(&image, &AppCachedNetworkImage::stateChanged);
  ASSERT_TRUE(spy.wait(10000));
  EXPECT_EQ(image.state(), AppCachedNetworkImage::State::failed);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const auto labels = image.findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.first()->text(), "error");
}

}  // namespace
