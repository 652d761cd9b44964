/*
 * Runs StackedAvatars against a fake backend that answers picture requests with a blue PNG. The
 * fixture resets the service registry, then registers a cache in a temporary folder and a URL
 * source based on the backend's address, so the tests build their widgets after both are in place.
 * One test checks geometry in both layout directions; the other waits on the event loop for the
 * request and then compares rendered pixels.
 */
#include "common/widget/stacked_avatars.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "common/widget/cache_manager.h"
#include "common/widget/small_avatar_url_source.h"
#include "platform/service_registry.h"
#include "testing/fake_backend.h"
#include "testing/widget_image.h"

namespace {

class BackendAvatarUrls : public SmallAvatarUrlSource {
 public:
  explicit BackendAvatarUrls(QString base) : m_base(std::move(base)) {}
  QUrl smallSizeUrl(const QString& fileName) const override {
    return QUrl(m_base + "/users/picture?file=" + fileName + "&size=256&shape=scale");
  }

 private:
  QString m_base;
};

class StackedAvatarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    m_backend.addRoute("users/picture", "GET", FakeBackend::Access::anyone,
                       [](const FakeBackend::Request&, FakeBackend::Session*) {
                         // One flat colour survives scaling and cropping, so a single blue pixel
                         // shows that the picture was drawn.
                         QImage image(16, 16, QImage::Format_ARGB32);
                         image.fill(Qt::blue);
                         QByteArray png;
                         QBuffer buffer(&png);
                         buffer.open(QIODevice::WriteOnly);
                         image.save(&buffer, "PNG");
                         return FakeBackend::Reply{200, png, {{"Content-Type", "image/png"}}};
                       });
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<CacheManager>(std::make_shared<CacheManager>(m_folder.path()));
    registry.registerSingleton<SmallAvatarUrlSource>(
        std::make_shared<BackendAvatarUrls>(m_backend.baseAddress()));
  }
  // Runs before the fixture's members are destroyed, so the backend and the folder still exist
  // during the reset.
  void TearDown() override { ServiceRegistry::instance().reset(); }

  FakeBackend m_backend;
  QTemporaryDir m_folder;
};

TEST_F(StackedAvatarsTest, AvatarsStepOneAndAHalfRadiiFromTheStartEdge) {
  for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    StackedAvatars avatars({QString("a.jpg"), std::nullopt, QString("c.jpg")}, 24);
    avatars.setLayoutDirection(direction);
    const int side = avatars.avatarAt(0)->width();
    EXPECT_EQ(side, 52);  // radius 24 plus the 2-pixel ring on each side
    // Steps are 1.5 × 24 = 36, so the third avatar starts at 72 and the row ends at 72 + 52 = 124.
    EXPECT_EQ(avatars.width(), 72 + side);
    for (int i = 0; i < 3; ++i) {
      const QRect r = avatars.avatarAt(i)->geometry();
      // QRect::right() is the last pixel inside, hence the extra 1: mirrored, the first avatar
      // spans 72 to 123 and gives 124 - 123 - 1 = 0.
      const int fromStart = direction == Qt::LeftToRight ? r.left() : avatars.width() - r.right() - 1;
      EXPECT_EQ(fromStart, i * 36);
      EXPECT_EQ(r.top(), 0);
    }
  }
}

TEST_F(StackedAvatarsTest, LoadsNamedAvatarsAndShowsThePlaceholderForAbsentOnes) {
  StackedAvatars avatars({QString("a.jpg"), std::nullopt}, 24);
  QWidget* named = avatars.avatarAt(0);
  QWidget* absent = avatars.avatarAt(1);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return m_backend.requestsTo("users/picture").size() == 1; }, 10000));
  const auto request = m_backend.requestsTo("users/picture").first();
  EXPECT_EQ(request.queryValue("file"), QString("a.jpg"));
  // The picture arrives on a later turn of the loop.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return widgetImage(*named).pixelColor(26, 26) == QColor(Qt::blue); }, 10000));
  const QImage placeholder = widgetImage(*absent);
  // The placeholder's person in the middle, the page's white ring at the edge.
  EXPECT_NE(placeholder.pixelColor(26, 26), QColor(Qt::blue));
  EXPECT_EQ(placeholder.pixelColor(26, 26).alpha(), 255);
  // (26, 1) lies in the 2-pixel ring above the picture, while the corner falls outside the circle
  // and stays transparent.
  EXPECT_EQ(placeholder.pixelColor(26, 1), QColor(Qt::white));
  EXPECT_EQ(placeholder.pixelColor(0, 0).alpha(), 0);
}

}  // namespace
