/*
 * Reads the clock each time the app becomes active and hands the moment to the sync service, which
 * stores its local day.
 */
#include "watch_extension/sync/extension_delegate.h"

#include "platform/time_provider.h"
#include "watch_extension/sync/watch_sync_service.h"

ExtensionDelegate::ExtensionDelegate(std::shared_ptr<WatchSyncService> service,
                                     std::shared_ptr<TimeProvider> clock)
    : m_service(std::move(service)), m_clock(std::move(clock)) {}

void ExtensionDelegate::applicationDidBecomeActive() { m_service->storeLastOpenDate(m_clock->now()); }
