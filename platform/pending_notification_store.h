#pragma once

#include <QList>
#include <QString>

#include "platform/local_notification_centre.h"

// The scheduled notifications of the app, kept in SQLite so they outlive the process. A request
// keeps its wall-clock date and time with its zone's IANA id, so its instant follows the zone's
// rules when it comes due. Failures throw std::runtime_error.
class PendingNotificationStore {
 public:
  explicit PendingNotificationStore(const QString& path);
  ~PendingNotificationStore();
  PendingNotificationStore(const PendingNotificationStore&) = delete;
  PendingNotificationStore& operator=(const PendingNotificationStore&) = delete;

  // Whether the wall date of `date` can be kept: an ISO date has years 0 to 9999.
  static bool canKeep(const QDateTime& date);
  // Adds the request, or replaces the one of the same id (which then counts as scheduled last).
  // Throws std::invalid_argument for a date it cannot keep.
  void put(const PendingNotificationRequest& request);
  void remove(int id);
  void removeAll();
  // In the order they were scheduled.
  QList<PendingNotificationRequest> all() const;
  // Takes the requests due at `now` (and those whose time is unknown) out of the store in one
  // transaction, in the order they were scheduled: of two processes on one file, each request
  // goes to one of them.
  QList<PendingNotificationRequest> takeDue(const QDateTime& now);

 private:
  QString m_connectionName;
};
