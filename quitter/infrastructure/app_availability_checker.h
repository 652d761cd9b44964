#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class AppAvailabilityDatabase;
class PlatformWrapper;

// Answers at once whether a social app is installed, from the database's kept answers, and
// refreshes them from the host on the platforms that share to those apps (Android and iOS).
class AppAvailabilityChecker {
 public:
  // The registry's database and platform wrapper.
  AppAvailabilityChecker();
  AppAvailabilityChecker(std::shared_ptr<AppAvailabilityDatabase> database,
                         std::shared_ptr<PlatformWrapper> platform);

  bool canShare() const;
  // Asks the host about the four apps at once and keeps each answer; failures are ignored.
  QCoro::Task<> refreshCache();

  bool isXAppInstalled() const;
  bool isInstagramAppInstalled() const;
  bool isFacebookAppInstalled() const;
  bool isTikTokAppInstalled() const;

 private:
  std::shared_ptr<AppAvailabilityDatabase> m_database;
  std::shared_ptr<PlatformWrapper> m_platform;
};
