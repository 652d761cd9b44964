#include "common/infrastructure/url_launcher/app_url_launcher.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>

#include "platform/service_registry.h"
#include "testing/fake_url_opener.h"
#include "testing/wait_for_task.h"

namespace {

struct SchemeCase {
  const char* url;
  bool handed;
};

class AppUrlLauncherTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeUrlOpener> opener = std::make_shared<FakeUrlOpener>();
  AppUrlLauncher launcher{opener};
};

}  // namespace

TEST_F(AppUrlLauncherTest, OnlyTheAppsSchemesReachTheOpener) {
  const SchemeCase cases[] = {
      {"https://www.who.int/health-topics/tobacco", true},
      {"http://example.org/page", true},
      {"HTTPS://example.org/upper", true},
      {"tel:+34900000000", true},
      {"sms:+34900000000", true},
      {"mailto:help@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"data:text/html,<b>x</b>", false},
      {"smb://host/share", false},
  };
  for (const SchemeCase& c : cases) {
    opener->calls.clear();
    const bool opened = QCoro::waitFor(launcher.open(c.url));
    EXPECT_EQ(opened, c.handed) << c.url;
    EXPECT_EQ(opener->calls.size(), c.handed ? 1 : 0) << c.url;
    if (c.handed) {
      EXPECT_EQ(opener->calls[0].url, QUrl(c.url)) << c.url;
      EXPECT_EQ(opener->calls[0].mode, LaunchMode::platformDefault) << c.url;
    }
  }
}

TEST_F(AppUrlLauncherTest, GivesTheOpenersAnswer) {
  opener->answer = false;
  EXPECT_FALSE(QCoro::waitFor(launcher.open("https://example.org")));
  EXPECT_EQ(opener->calls.size(), 1);
}

TEST_F(AppUrlLauncherTest, AnAddressThatDoesNotParseFailsToTheCaller) {
  for (const char* bad : {"", "no scheme here", "https://exa mple.org/"}) {
    EXPECT_THROW(waitForTask(launcher.open(bad)), std::invalid_argument) << bad;
  }
  EXPECT_TRUE(opener->calls.isEmpty());
}

TEST_F(AppUrlLauncherTest, ExternalApplicationAsksForAnotherApp) {
  QCoro::waitFor(launcher.openExternalApplication("tel:900123123"));
  ASSERT_EQ(opener->calls.size(), 1);
  EXPECT_EQ(opener->calls[0].mode, LaunchMode::externalApplication);
  EXPECT_EQ(opener->calls[0].url.toString(), "tel:900123123");
}

TEST_F(AppUrlLauncherTest, YoutubeVideoOpensTheWatchPage) {
  QCoro::waitFor(launcher.openYoutubeVideo("dQw4w9WgXcQ"));
  ASSERT_EQ(opener->calls.size(), 1);
  const QUrl url = opener->calls[0].url;
  EXPECT_EQ(url.scheme(), "https");
  EXPECT_EQ(url.host(), "www.youtube.com");
  EXPECT_EQ(url.path(), "/watch");
  EXPECT_EQ(url.query(), "v=dQw4w9WgXcQ");
  EXPECT_EQ(opener->calls[0].mode, LaunchMode::platformDefault);
}

TEST(AppUrlLauncher, UsesTheRegisteredOpener) {
  auto opener = std::make_shared<FakeUrlOpener>();
  ServiceRegistry::instance().reset();
  ServiceRegistry::instance().registerSingleton<UrlOpener>(opener);
  QCoro::waitFor(AppUrlLauncher().open("https://example.org"));
  ServiceRegistry::instance().reset();
  EXPECT_EQ(opener->calls.size(), 1);
}
