#include "common/widget/block_screenshots_widget.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/widget/scaffold/scaffold_services_test_support.h"
#include "platform/service_registry.h"
#include "testing/fake_no_screenshot.h"

namespace {

class BlockScreenshotsWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<NoScreenshot>(service);
    ServiceRegistry::instance().registerSingleton<ScaffoldServices>(services);
    services->chatAdmins = {"admin"};
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  std::unique_ptr<BlockScreenshotsWidget> screen(bool block) {
    return std::make_unique<BlockScreenshotsWidget>(new QLabel("content"), block);
  }

  std::shared_ptr<FakeNoScreenshot> service = std::make_shared<FakeNoScreenshot>();
  std::shared_ptr<FakeScaffoldServices> services = std::make_shared<FakeScaffoldServices>();
};

}  // namespace

TEST_F(BlockScreenshotsWidgetTest, SwitchesAtStartAndRestoresAtDisposal) {
  struct Case {
    std::optional<QString> nick;
    bool block;
    QStringList atStart;
    QStringList atEnd;
  };
  const Case cases[] = {
      {std::nullopt, true, {"off"}, {"off", "on"}},
      {"ana", true, {"off"}, {"off", "on"}},
      {std::nullopt, false, {"on"}, {"on", "on"}},
      {"admin", true, {}, {}},
      {"admin", false, {}, {}},
  };
  for (const Case& c : cases) {
    service->calls.clear();
    services->nick = c.nick;
    auto widget = screen(c.block);
    EXPECT_EQ(service->calls, c.atStart) << c.nick.value_or("-").toStdString() << c.block;
    widget.reset();
    EXPECT_EQ(service->calls, c.atEnd) << c.nick.value_or("-").toStdString() << c.block;
    EXPECT_EQ(BlockScreenshotsWidget::activeBlockers(), 0);
  }
}

TEST_F(BlockScreenshotsWidgetTest, ShowsItsChild) {
  auto* child = new QLabel("content");
  BlockScreenshotsWidget widget(child, true);
  EXPECT_EQ(child->parentWidget(), &widget);
}

TEST_F(BlockScreenshotsWidgetTest, ClosingAScreenAboveABlockingOneKeepsScreenshotsOff) {
  auto below = screen(true);
  auto above = screen(true);
  above.reset();
  EXPECT_FALSE(service->screenshotsAllowed());
  below.reset();
  EXPECT_TRUE(service->screenshotsAllowed());
}

TEST_F(BlockScreenshotsWidgetTest, AnAllowingScreenAboveABlockingOneBlocksAgainWhenItCloses) {
  auto below = screen(true);
  auto above = screen(false);
  EXPECT_TRUE(service->screenshotsAllowed());
  above.reset();
  EXPECT_FALSE(service->screenshotsAllowed());
  below.reset();
  EXPECT_TRUE(service->screenshotsAllowed());
}

TEST_F(BlockScreenshotsWidgetTest, AdministratorStatusIsReadAgainAtDisposal) {
  services->nick = "admin";
  auto signedOutLater = screen(true);
  services->nick = std::nullopt;
  signedOutLater.reset();
  EXPECT_EQ(service->calls, QStringList{"on"});

  service->calls.clear();
  services->nick = "ana";
  auto adminLater = screen(true);
  services->nick = "admin";
  adminLater.reset();
  EXPECT_EQ(service->calls, QStringList{"off"});
  EXPECT_EQ(BlockScreenshotsWidget::activeBlockers(), 0);
}
