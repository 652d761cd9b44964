#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

// The nicks this device muted ("blocked_users"), exactly as the chat shows them, in the order of
// muting. Local to the device. The community feature registers the one.
class MutedUsersDatabase {
 public:
  virtual ~MutedUsersDatabase() = default;
  // A copy of the list.
  virtual QStringList mutedUsers() = 0;
  virtual bool isMuted(const QString& nick) { return mutedUsers().contains(nick); }
  // Complete when the list in memory has changed; the write runs on.
  virtual QCoro::Task<> add(QString nick) = 0;
  virtual QCoro::Task<> remove(QString nick) = 0;
};
