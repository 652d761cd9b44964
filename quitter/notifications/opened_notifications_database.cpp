#include "quitter/notifications/opened_notifications_database.h"

#include <stdexcept>

#include "platform/preference_store.h"

OpenedNotificationsDatabase::OpenedNotificationsDatabase(std::shared_ptr<PreferenceStore> store,
                                                         QString key)
    : m_store(std::move(store)), m_key(std::move(key)) {}

QCoro::Task<> OpenedNotificationsDatabase::addNotificationOpened() {
  const bool stored = co_await m_store->setInt(m_key, getNotificationsOpened() + 1);
  if (!stored) throw std::runtime_error("The opened-notifications count could not be stored");
}

qint64 OpenedNotificationsDatabase::getNotificationsOpened() const {
  return m_store->getInt(m_key).value_or(0);
}
