/*
 * Maps the running platform to its store, asking the platform wrapper at each call.
 */
#include "quitter/usecase/appstore_rating/app_store.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/widget/dialogs/download_mobile_app_dialog.h"

AppStore::AppStore(std::shared_ptr<PlatformWrapper> platform) : m_platform(std::move(platform)) {}

AppStoreType AppStore::type() const {
  if (m_platform->isAndroid()) return AppStoreType::googlePlay;
  if (m_platform->isIOS()) return AppStoreType::appleAppStore;
  throw NotMobileOSException();
}

// This does not go through type(), which throws on a desktop; there the Android test fails and the
// App Store page is returned.
QUrl AppStore::listing() const {
  return QUrl(m_platform->isAndroid() ? DownloadMobileAppDialog::googlePlayUrl()
                                      : DownloadMobileAppDialog::appStoreUrl());
}
