#include "quitter/notifications/notification_image_generator.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <stdexcept>

#include "common/assets/common_assets.h"
#include "common/infrastructure/disk/file_manager.h"
#include "platform/service_registry.h"
#include "testing/wait_for_task.h"

namespace {

const QString kCalendarAsset = "packages/common/assets/home/calendar.svg";
const QString kCupAsset = "packages/common/assets/home/cup.svg";

class NotificationImageGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    initCommonAssets();
    FileManager::initAppDirectories();
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  QString pathOf(const QString& id) { return waitForTask(generator.getPathFor(id)); }
  QByteArray contentOf(const QString& id) {
    QFile file(pathOf(id));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void write(const QString& id, const QByteArray& bytes) {
    QFile file(pathOf(id));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  NotificationImageGenerator generator;
};

TEST_F(NotificationImageGeneratorTest, MissingPicturesOfEverySourceAreRenderedUnderTheirIds) {
  generator.registerSource({"achievements", [] {
                              return QList<NotificationImage>{{"cig_100", kCalendarAsset},
                                                              {"money_50", kCupAsset}};
                            }});
  generator.registerSource({"specialDays", [] {
                              return QList<NotificationImage>{{"no_tobacco_day", kCupAsset}};
                            }});
  waitForTask(generator.generateAll());
  for (const QString id : {"cig_100", "money_50", "no_tobacco_day"}) {
    EXPECT_TRUE(pathOf(id).endsWith("/documents/" + id + "-notification.png")) << pathOf(id).toStdString();
    EXPECT_TRUE(waitForTask(generator.imageExists(id))) << id.toStdString();
    EXPECT_EQ(QImage(pathOf(id)).size(), QSize(1000, 500)) << id.toStdString();
  }
}

TEST_F(NotificationImageGeneratorTest, APresentPictureIsKeptAndAnEmptyOneRenderedAgain) {
  write("kept", "already rendered");
  write("empty", "");
  EXPECT_TRUE(waitForTask(generator.imageExists("kept")));
  EXPECT_FALSE(waitForTask(generator.imageExists("empty")));
  generator.registerSource({"achievements", [] {
                              return QList<NotificationImage>{{"kept", kCalendarAsset},
                                                              {"empty", kCalendarAsset}};
                            }});
  waitForTask(generator.generateAll());
  EXPECT_EQ(contentOf("kept"), "already rendered");
  EXPECT_FALSE(QImage(pathOf("empty")).isNull());

  // A second run renders nothing again.
  write("empty", "now present");
  waitForTask(generator.generateAll());
  EXPECT_EQ(contentOf("empty"), "now present");
}

TEST_F(NotificationImageGeneratorTest, APictureIsDrawnAgainOnlyWhenItsAssetChanged) {
  const auto drawFrom = [this](const QString& asset) {
    NotificationImageGenerator images;
    images.registerSource({"achievements", [asset] {
                             return QList<NotificationImage>{{"cig_100", asset}};
                           }});
    waitForTask(images.generateAll());
    return contentOf("cig_100");
  };
  const QByteArray calendar = drawFrom(kCalendarAsset);
  ASSERT_FALSE(QImage::fromData(calendar, "PNG").isNull());
  const QDateTime longAgo = QDateTime::currentDateTimeUtc().addDays(-30);
  const auto setWrittenLongAgo = [&] {
    QFile file(pathOf("cig_100"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
  };
  setWrittenLongAgo();

  // The same asset: the file is not written again.
  EXPECT_EQ(drawFrom(kCalendarAsset), calendar);
  EXPECT_EQ(QFileInfo(pathOf("cig_100")).lastModified().toUTC(), longAgo);

  // Another asset under the same id: drawn anew, and a single picture's check sees it too.
  const QByteArray cup = drawFrom(kCupAsset);
  EXPECT_NE(cup, calendar);
  EXPECT_FALSE(QImage::fromData(cup, "PNG").isNull());
  EXPECT_NE(QImageReader(pathOf("cig_100")).text("Source"), QString());
  waitForTask(generator.generateNotificationImage({"cig_100", kCalendarAsset}));
  EXPECT_EQ(contentOf("cig_100"), calendar);
}

TEST_F(NotificationImageGeneratorTest, TheEventLoopTurnsWhileThePicturesAreDrawn) {
  generator.registerSource({"achievements", [] {
                              QList<NotificationImage> images;
                              for (int i = 0; i < 12; ++i) {
                                images.append({QString("picture_%1").arg(i),
                                               i % 2 ? kCupAsset : kCalendarAsset});
                              }
                              return images;
                            }});
  int turns = 0;
  QTimer ticker;
  ticker.setInterval(0);
  QObject::connect(&ticker, &QTimer::timeout, [&turns] { ++turns; });
  ticker.start();
  waitForTask(generator.generateAll());
  EXPECT_GT(turns, 0);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(QImage(pathOf(QString("picture_%1").arg(i))).size(), QSize(1000, 500)) << i;
  }
}

TEST_F(NotificationImageGeneratorTest, AFailingSourceEndsAfterTheOthersAndIsReported) {
  generator.registerSource({"broken", [] {
                              return QList<NotificationImage>{
                                  {"missing_asset", "packages/common/assets/none.svg"},
                                  {"after_the_failure", kCupAsset}};
                            }});
  generator.registerSource({"fine", [] {
                              return QList<NotificationImage>{{"fine", kCalendarAsset}};
                            }});
  EXPECT_ANY_THROW(waitForTask(generator.generateAll()));
  EXPECT_TRUE(waitForTask(generator.imageExists("fine")));
  EXPECT_FALSE(waitForTask(generator.imageExists("missing_asset")));
  // Within a source the pictures come one after the other: the failure ends that source.
  EXPECT_FALSE(waitForTask(generator.imageExists("after_the_failure")));
}

TEST_F(NotificationImageGeneratorTest, AnIdThatNamesAnotherFolderIsRefused) {
  EXPECT_THROW(waitForTask(generator.getPathFor("../preferences")), InvalidFileName);
}

}  // namespace
