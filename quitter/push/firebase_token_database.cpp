#include "quitter/push/firebase_token_database.h"

#include "platform/detached_task.h"
#include "platform/preference_store.h"

FirebaseTokenDatabase::FirebaseTokenDatabase(std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences)) {}

void FirebaseTokenDatabase::save(const QString& token) {
  m_token = token;
  runDetached(m_preferences->setString(kKey, token), "Storing the push token failed");
}

std::optional<QString> FirebaseTokenDatabase::load() {
  if (!m_token) m_token = m_preferences->getString(kKey);
  return m_token;
}
