#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class PreferenceStore;

// How many app launches a notification tap caused (read by the rating prompt); it only grows.
class OpenedNotificationsDatabase {
 public:
  static constexpr const char* kKey = "opened_notifications_count";

  OpenedNotificationsDatabase(std::shared_ptr<PreferenceStore> store, QString key);

  QCoro::Task<> addNotificationOpened();
  qint64 getNotificationsOpened() const;

 private:
  std::shared_ptr<PreferenceStore> m_store;
  QString m_key;
};
