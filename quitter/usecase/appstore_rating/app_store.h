#pragma once

#include <QUrl>
#include <memory>
#include <stdexcept>

class PlatformWrapper;

enum class AppStoreType { googlePlay, appleAppStore };

// Thrown where only a phone's store makes sense.
class NotMobileOSException : public std::runtime_error {
 public:
  NotMobileOSException() : std::runtime_error("Not a mobile operating system") {}
};

// The store of the platform the app runs as.
class AppStore {
 public:
  explicit AppStore(std::shared_ptr<PlatformWrapper> platform);

  // Google Play on Android, the App Store on iOS; throws NotMobileOSException elsewhere.
  AppStoreType type() const;
  // The app's page in that store (Google Play on Android, else the App Store).
  QUrl listing() const;

 private:
  std::shared_ptr<PlatformWrapper> m_platform;
};
