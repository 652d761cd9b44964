#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <memory>

class RegisteredLiveSessionsDatabase;

// Registering and unregistering: an id appended, or its first occurrence removed; each answers
// the list as stored afterwards.
class RegisteredLiveSessionsRepository {
 public:
  explicit RegisteredLiveSessionsRepository(std::shared_ptr<RegisteredLiveSessionsDatabase> database);
  virtual ~RegisteredLiveSessionsRepository() = default;

  virtual QStringList getRegisteredLiveSessions() const;
  QCoro::Task<QStringList> registerLiveSession(QString id);
  QCoro::Task<QStringList> unregisterLiveSession(QString id);

 private:
  std::shared_ptr<RegisteredLiveSessionsDatabase> m_database;
};
