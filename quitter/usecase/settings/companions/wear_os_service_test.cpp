/*
 * Checks the mapping of host events to statuses, then the service itself against the desktop host:
 * the status it receives on its own, one emitted by the test, and the failure of both watch app
 * requests.
 */
#include "quitter/usecase/settings/companions/wear_os_service.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <QTemporaryDir>

#include "platform/native_data_channel.h"
#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "testing/wait_for_task.h"

namespace {

// The registry is one shared instance, so it is reset before and after each test to keep one
// test's services out of the next.
class WearOsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().reset(); }
  void TearDown() override { ServiceRegistry::instance().reset(); }
};

struct StatusCase {
  QVariant event;
  WearOsStatus status;
};

}  // namespace

TEST_F(WearOsServiceTest, MapsTheHostsStatusTexts) {
  const QList<StatusCase> cases{
      {QStringLiteral("wear-app-not-installed"), WearOsStatus::appNotInstalled},
      {QStringLiteral("wear-app-already-installed"), WearOsStatus::appInstalled},
      {QStringLiteral("wear-os-not-available"), WearOsStatus::notAvailable},
      {QStringLiteral("WEAR-APP-NOT-INSTALLED"), WearOsStatus::notAvailable},
      {42, WearOsStatus::notAvailable},
      {QVariant(), WearOsStatus::notAvailable},
  };
  for (const StatusCase& c : cases) {
    EXPECT_EQ(wearOsStatusFromEvent(c.event), c.status) << c.event.toString().toStdString();
  }
}

// The desktop host tells each new listener that no Wear OS device is there, after the listener
// is connected; the wear app's methods fail as unavailable.
TEST_F(WearOsServiceTest, TheDesktopReportsNoWearOsDevice) {
  WearOsService service;
  QSignalSpy statuses(&service, &WearOsService::watchStatus);
  // The first status arrives through the event loop, after the spy is attached; without this call
  // the count would still be 0.
  QCoreApplication::processEvents();
  ASSERT_EQ(statuses.size(), 1);
  EXPECT_EQ(statuses[0][0].value<WearOsStatus>(), WearOsStatus::notAvailable);
  // Delivered directly: the second status is counted without another turn of the event loop.
  NativeHost::instance().emitEvent(WearOsService::kStatusChannel, "wear-app-not-installed");
  ASSERT_EQ(statuses.size(), 2);
  EXPECT_EQ(statuses[1][0].value<WearOsStatus>(), WearOsStatus::appNotInstalled);
}

TEST_F(WearOsServiceTest, TheDesktopHasNoWearAppToOpenOrInstall) {
  // Declared before the host so that the directory outlives it.
  QTemporaryDir dir;
  NativeDataChannel host(std::make_shared<PreferenceStore>(dir.filePath("p.sqlite")),
                         std::make_shared<PreferenceStore>(dir.filePath("g.sqlite")));
  host.install();
  const WearOsService service;
  for (auto call : {&WearOsService::launchWearApp, &WearOsService::installWearApp}) {
    try {
      waitForTask((service.*call)());
      // Reached only when the call did not throw. It records the failure without ending the test,
      // so the other request is still tried.
      ADD_FAILURE() << "the call succeeded";
    } catch (const PlatformException& failure) {
      EXPECT_EQ(failure.code(), "wear-os-not-available");
    }
  }
}
