#include "quitter/infrastructure/app_availability_checker.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_availability_database.h"

AppAvailabilityChecker::AppAvailabilityChecker()
    : AppAvailabilityChecker(getIt<AppAvailabilityDatabase>(), getIt<PlatformWrapper>()) {}

AppAvailabilityChecker::AppAvailabilityChecker(std::shared_ptr<AppAvailabilityDatabase> database,
                                               std::shared_ptr<PlatformWrapper> platform)
    : m_database(std::move(database)), m_platform(std::move(platform)) {}

bool AppAvailabilityChecker::canShare() const {
  return m_platform->isAndroid() || m_platform->isIOS();
}

QCoro::Task<> AppAvailabilityChecker::refreshCache() {
  if (!canShare()) co_return;
  // Keep the database alive across the awaits, whatever happens to this checker.
  const auto database = m_database;
  co_await database->refreshFromHost(AppAvailabilityDatabase::Failures::ignored);
}

bool AppAvailabilityChecker::isXAppInstalled() const { return m_database->getXAppInstalled(); }
bool AppAvailabilityChecker::isInstagramAppInstalled() const {
  return m_database->getInstagramAppInstalled();
}
bool AppAvailabilityChecker::isFacebookAppInstalled() const {
  return m_database->getFacebookAppInstalled();
}
bool AppAvailabilityChecker::isTikTokAppInstalled() const {
  return m_database->getTikTokAppInstalled();
}
