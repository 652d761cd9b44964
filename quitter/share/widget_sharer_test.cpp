#include "quitter/share/widget_sharer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <csignal>

#include "common/infrastructure/disk/file_manager.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/share/social_share_method_channel.h"
#include "quitter/share/social_share_preferences_database.h"
#include "quitter/share/shared_widget_preview_screen.h"
#include "quitter/share/social_share_preview_dialog.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_crash_reporter.h"
#include "testing/fake_share_sheet.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

constexpr QRgb kSharedCardColor = 0xFF3366CC;
const QString kSharedText = QStringLiteral("I quit! #smokefree @velmora");

// A small card: it is laid out at the picture's size, so its background must fill all of it.
std::unique_ptr<QWidget> sharedCard() {
  auto card = std::make_unique<QLabel>("12 days smoke-free");
  card->setAutoFillBackground(true);
  QPalette palette = card->palette();
  palette.setColor(QPalette::Window, QColor::fromRgba(kSharedCardColor));
  card->setPalette(palette);
  card->resize(120, 40);
  return card;
}

struct NativeCall {
  QString method;
  QVariantMap arguments;
  QString clipboard;
};

class SharingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileManager::initAppDirectories();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(m_store);
    registry.registerSingleton<ShareSheet>(m_sheet);
    registry.registerSingleton<TimeProvider>(m_clock);
    registry.registerSingleton<Scheduler>(m_clock);
    m_platform->overrideWrappedPlatform(WrappedPlatform::android);
    registry.registerSingleton<PlatformWrapper>(m_platform);
    m_crashes = FakeCrashReporter::install();
    NativeHost::instance().setMethodCallHandler(
        SocialShareMethodChannel::kChannel,
        [this](const QString& method, const QVariant& arguments) -> QCoro::Task<QVariant> {
          m_nativeCalls.append({method, arguments.toMap(), QGuiApplication::clipboard()->text()});
          if (m_nativeFails) throw PlatformException("ERR", "no app");
          co_return m_nativeAnswer;
        });
    QGuiApplication::clipboard()->setText("untouched");
  }

  void settleUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 200 && !done(); ++i) ScreenFixture::settle();
  }

  QCoro::Task<> shareOn(SocialNetwork network) {
    switch (network) {
      case SocialNetwork::tiktok: return m_sharer.shareOnTikTok(m_app.screen, sharedCard, kSharedText);
      case SocialNetwork::facebook:
        return m_sharer.shareOnFacebook(m_app.screen, sharedCard, kSharedText);
      case SocialNetwork::instagram:
        return m_sharer.shareOnInstagram(m_app.screen, sharedCard, kSharedText);
      default: return m_sharer.shareOnX(m_app.screen, sharedCard, kSharedText);
    }
  }

  QStringList temporaryFiles() {
    return QDir(waitForTask(FileManager().appTemporaryPath())).entryList(QDir::Files);
  }

  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  std::shared_ptr<FakeShareSheet> m_sheet = std::make_shared<FakeShareSheet>();
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  std::shared_ptr<PlatformWrapper> m_platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<FakeCrashReporter> m_crashes;
  QList<NativeCall> m_nativeCalls;
  QVariant m_nativeAnswer = false;
  bool m_nativeFails = false;
  ScreenFixture m_app;
  WidgetSharer m_sharer;
};

TEST_F(SharingTest, TheSharedPictureIsAThousandPixelSquarePngNamedByTheTime) {
  const QString path = waitForTask(WidgetSharer::renderToFile(sharedCard));
  ASSERT_FALSE(path.isEmpty());
  EXPECT_EQ(QFileInfo(path).fileName(),
            "velmora" + QString::number(m_clock->now().toMSecsSinceEpoch()) + ".png");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
  const QImage image(path);
  EXPECT_EQ(image.size(), QSize(1000, 1000));
  // The card was laid out at the picture's size, not drawn at its own small one.
  EXPECT_EQ(image.pixel(999, 999), kSharedCardColor);
  EXPECT_EQ(image.pixel(0, 0), kSharedCardColor);
}

TEST_F(SharingTest, ShareOpensTheShareSheetWithThePictureAndTheText) {
  m_sharer.share(m_app.screen, sharedCard, kSharedText);
  settleUntil([&] { return !m_sheet->shares.isEmpty(); });
  ASSERT_EQ(m_sheet->shares.size(), 1);
  const FakeShareSheet::Share& share = m_sheet->shares.first();
  ASSERT_EQ(share.files.size(), 1);
  EXPECT_EQ(QImage(share.files.first()).size(), QSize(1000, 1000));
  EXPECT_EQ(share.text, kSharedText);
  EXPECT_EQ(share.origin, QRect(0, 0, m_app.window.width(), m_app.window.height() / 2));
}

TEST_F(SharingTest, ThePreviewShowsThePictureAndItsButtonShares) {
  QCoro::Task<> preview = m_sharer.preview(m_app.screen, sharedCard, kSharedText);
  settleUntil([&] { return m_app.find("shared_widget_preview_screen") != nullptr; });
  ASSERT_NE(m_app.find("shared_widget_preview_screen"), nullptr);
  EXPECT_TRUE(m_sheet->shares.isEmpty());
  m_app.click(m_app.find("global_share"));
  settleUntil([&] { return !m_sheet->shares.isEmpty(); });
  ASSERT_EQ(m_sheet->shares.size(), 1);
  EXPECT_EQ(m_sheet->shares.first().text, kSharedText);
  EXPECT_EQ(QImage(m_sheet->shares.first().files.value(0)).size(), QSize(1000, 1000));
  m_app.navigator->pop(std::nullopt);
  waitForTask(std::move(preview));
}

TEST_F(SharingTest, APreviewOpenedByItsRouteSharesItsOwnPictureAndText) {
  const QString path = waitForTask(WidgetSharer::renderToFile(sharedCard));
  ASSERT_FALSE(path.isEmpty());
  auto pushed = AppNavigator(m_app.screen).push(SharedWidgetPreviewScreen::sharing(path, kSharedText));
  settleUntil([&] { return m_app.find("global_share") != nullptr; });
  m_app.click(m_app.find("global_share"));
  settleUntil([&] { return !m_sheet->shares.isEmpty(); });
  ASSERT_EQ(m_sheet->shares.size(), 1);
  EXPECT_EQ(m_sheet->shares.first().files, QStringList{path});
  EXPECT_EQ(m_sheet->shares.first().text, kSharedText);
  m_app.navigator->pop(std::nullopt);
}

TEST_F(SharingTest, NothingOpensOnceTheScreenThatSharedHasGone) {
  auto* screen = new QWidget(&m_app.window);
  m_sharer.share(screen, sharedCard, kSharedText);
  delete screen;
  for (int i = 0; i < 50; ++i) ScreenFixture::settle();
  EXPECT_TRUE(m_sheet->shares.isEmpty());
}

TEST_F(SharingTest, ASharedPictureLeavesTheTemporaryFolderAMinuteAfterTheHandOver) {
  m_sharer.share(m_app.screen, sharedCard, kSharedText);
  settleUntil([&] { return !m_sheet->shares.isEmpty(); });
  ASSERT_EQ(m_sheet->shares.size(), 1);
  const QString handedOver = m_sheet->shares.first().files.first();
  m_clock->advance(WidgetSharer::kHandOverTime - std::chrono::seconds(1));
  EXPECT_TRUE(QFile::exists(handedOver)) << "the desktop's handler may still be opening it";
  m_clock->advance(std::chrono::seconds(1));
  EXPECT_FALSE(QFile::exists(handedOver));

  // The same after a network's preview.
  const QStringList before = temporaryFiles();
  QCoro::Task<> flow = m_sharer.shareOnX(m_app.screen, sharedCard, kSharedText);
  settleUntil([&] { return m_app.find("social_share_preview_dialog") != nullptr; });
  const QStringList during = temporaryFiles();
  ASSERT_EQ(during.size(), before.size() + 1);
  m_app.navigator->pop(std::nullopt);
  waitForTask(std::move(flow));
  m_clock->advance(WidgetSharer::kHandOverTime);
  EXPECT_EQ(temporaryFiles(), before);
}

TEST_F(SharingTest, AFullDiskSharesNothingAndIsReported) {
  // Files may grow to 1 KiB only: the picture's write is cut short like on a full disk.
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  m_sharer.share(m_app.screen, sharedCard, kSharedText);
  for (int i = 0; i < 50; ++i) ScreenFixture::settle();
  waitForTask(m_sharer.shareOnX(m_app.screen, sharedCard, kSharedText));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_TRUE(m_sheet->shares.isEmpty());
  EXPECT_TRUE(m_nativeCalls.isEmpty());
  EXPECT_EQ(m_app.find("social_share_preview_dialog"), nullptr);
  EXPECT_TRUE(temporaryFiles().isEmpty()) << "no half-written picture is left";
  ASSERT_EQ(m_crashes->records.size(), 2);
  EXPECT_FALSE(m_crashes->records.first().fatal);
}

TEST_F(SharingTest, SkipFlagAndNetworkDecideBetweenDialogAndDirectShare) {
  const struct {
    SocialNetwork network;
    bool skip;
    WrappedPlatform platform;
    bool dialog;
    bool textInClipboard;
  } cases[] = {
      {SocialNetwork::tiktok, true, WrappedPlatform::android, false, true},
      {SocialNetwork::facebook, true, WrappedPlatform::android, false, true},
      {SocialNetwork::instagram, true, WrappedPlatform::android, false, true},
      {SocialNetwork::x, true, WrappedPlatform::android, false, false},
      {SocialNetwork::tiktok, false, WrappedPlatform::android, true, false},
      {SocialNetwork::facebook, false, WrappedPlatform::android, true, false},
      {SocialNetwork::instagram, false, WrappedPlatform::android, true, false},
      {SocialNetwork::x, false, WrappedPlatform::android, true, false},
      // TikTok on iOS never previews and never copies.
      {SocialNetwork::tiktok, false, WrappedPlatform::iOS, false, false},
      {SocialNetwork::x, false, WrappedPlatform::iOS, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(socialNetworkName(c.network).toStdString() + (c.skip ? " skipped" : " shown"));
    m_nativeCalls.clear();
    QGuiApplication::clipboard()->setText("untouched");
    m_platform->overrideWrappedPlatform(c.platform);
    waitForTask(m_store->setBool(SocialSharePreferencesDatabase::skipKey(c.network), c.skip));

    QCoro::Task<> flow = shareOn(c.network);
    settleUntil([&] { return m_app.find("social_share_preview_dialog") || !m_nativeCalls.isEmpty(); });
    EXPECT_EQ(m_app.find("social_share_preview_dialog") != nullptr, c.dialog);
    if (c.dialog) {
      EXPECT_TRUE(m_nativeCalls.isEmpty());
      m_app.navigator->pop(std::nullopt);
      waitForTask(std::move(flow));
      EXPECT_TRUE(m_nativeCalls.isEmpty()) << "closing the dialog shares nothing";
      continue;
    }
    waitForTask(std::move(flow));
    ASSERT_EQ(m_nativeCalls.size(), 1);
    EXPECT_EQ(m_nativeCalls.first().clipboard, c.textInClipboard ? kSharedText : "untouched");
    EXPECT_EQ(m_nativeCalls.first().arguments.value("message").toString(), kSharedText);
    EXPECT_EQ(QImage(m_nativeCalls.first().arguments.value("filePath").toString()).size(),
              QSize(1000, 1000));
  }
}

TEST_F(SharingTest, ANativeShareThatFailsFallsBackToTheShareSheetWithTheSameFileAndText) {
  const struct {
    QVariant answer;
    bool fails;
    bool sheet;
  } cases[] = {
      {false, false, true},
      {QVariant(), false, true},  // no answer counts as false
      {true, true, true},         // a platform error too
      {true, false, false},
  };
  waitForTask(m_store->setBool("skip_instagram_share_preview", true));
  for (const auto& c : cases) {
    m_sheet->shares.clear();
    m_nativeCalls.clear();
    m_nativeAnswer = c.answer;
    m_nativeFails = c.fails;
    waitForTask(m_sharer.shareOnInstagram(m_app.screen, sharedCard, kSharedText));
    ASSERT_EQ(m_nativeCalls.size(), 1);
    ASSERT_EQ(m_sheet->shares.size(), c.sheet ? 1 : 0) << c.answer.toString().toStdString();
    if (!c.sheet) continue;
    EXPECT_EQ(m_sheet->shares.first().files,
              QStringList{m_nativeCalls.first().arguments.value("filePath").toString()});
    EXPECT_EQ(m_sheet->shares.first().text, kSharedText);
  }
}

TEST_F(SharingTest, DontShowAgainIsStoredOnlyWhenTheButtonIsPressed) {
  QCoro::Task<> flow = m_sharer.shareOnTikTok(m_app.screen, sharedCard, kSharedText);
  settleUntil([&] { return m_app.find("social_share_preview_dialog") != nullptr; });
  auto* box = m_app.find<QCheckBox>("social_share_preview_dont_show_again");
  ASSERT_NE(box, nullptr);
  // The label's row toggles the box too.
  m_app.click(box->parentWidget(), box->parentWidget()->rect().bottomRight() - QPoint(2, 2));
  EXPECT_TRUE(box->isChecked());
  m_app.click(m_app.find("social_share_preview_button"));
  waitForTask(std::move(flow));
  EXPECT_EQ(m_store->getBool("skip_tiktok_share_preview"), true);
  ASSERT_EQ(m_nativeCalls.size(), 1);
  EXPECT_EQ(m_nativeCalls.first().method, "shareToTikTok");
  EXPECT_EQ(m_nativeCalls.first().clipboard, kSharedText);
  EXPECT_EQ(m_sheet->shares.size(), 1) << "the desktop has no TikTok app: the sheet follows";

  // Ticked, then dismissed by a tap outside: nothing stored, nothing shared.
  m_nativeCalls.clear();
  QCoro::Task<> second = m_sharer.shareOnX(m_app.screen, sharedCard, kSharedText);
  settleUntil([&] { return m_app.find("social_share_preview_dialog") != nullptr; });
  m_app.find<QCheckBox>("social_share_preview_dont_show_again")->setChecked(true);
  m_app.click(m_app.topPage(), QPoint(3, 3));
  waitForTask(std::move(second));
  EXPECT_FALSE(m_store->getBool("skip_x_share_preview").has_value());
  EXPECT_TRUE(m_nativeCalls.isEmpty());
}

TEST(SocialSharePreferencesTest, OnlyTheFourNetworksHaveASkipFlag) {
  EXPECT_EQ(SocialSharePreferencesDatabase::skipKey(SocialNetwork::instagram),
            "skip_instagram_share_preview");
  EXPECT_EQ(SocialSharePreferencesDatabase::skipKey(SocialNetwork::x), "skip_x_share_preview");
  EXPECT_EQ(SocialSharePreferencesDatabase::skipKey(SocialNetwork::facebook),
            "skip_facebook_share_preview");
  EXPECT_EQ(SocialSharePreferencesDatabase::skipKey(SocialNetwork::tiktok),
            "skip_tiktok_share_preview");
  try {
    SocialSharePreferencesDatabase::skipKey(SocialNetwork::generic);
    FAIL() << "generic has no preview";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unimplemented social network: generic");
  }
}

TEST(SocialSharePreviewTextTest, HashtagsAndMentionsAreSetApart) {
  using Parts = QList<std::pair<QString, bool>>;
  EXPECT_EQ(SocialSharePreviewDialog::textParts("Day 3 with @velmora #smokefree!"),
            (Parts{{"Day 3 with ", false}, {"@velmora", true}, {" ", false},
                   {"#smokefree", true}, {"!", false}}));
  EXPECT_EQ(SocialSharePreviewDialog::textParts("#a#b"), (Parts{{"#a", true}, {"#b", true}}));
  EXPECT_EQ(SocialSharePreviewDialog::textParts("no tags # @ here"),
            (Parts{{"no tags # @ here", false}}));
}

}  // namespace
