#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>
#include <memory>

class PreferenceStore;

// The ids of the sessions the user registered for on this device ("registered_live_sessions"),
// in registration order; the back end is not told.
class RegisteredLiveSessionsDatabase {
 public:
  static constexpr const char* kKey = "registered_live_sessions";

  explicit RegisteredLiveSessionsDatabase(std::shared_ptr<PreferenceStore> store);

  QStringList getRegisteredLiveSessions() const;
  QCoro::Task<> setRegisteredLiveSessions(QStringList ids);

 private:
  std::shared_ptr<PreferenceStore> m_store;
};
