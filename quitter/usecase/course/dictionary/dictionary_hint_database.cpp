/*
 * Reads and writes one flag in the preference store.
 */
#include "quitter/usecase/course/dictionary/dictionary_hint_database.h"

#include "platform/preference_store.h"
#include "quitter/usecase/course/course_log.h"

DictionaryHintDatabase::DictionaryHintDatabase(std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences)) {}

bool DictionaryHintDatabase::wasHintShown() const {
  // A flag that was never stored counts as not shown.
  return m_preferences->getBool(kKey).value_or(false);
}

QCoro::Task<> DictionaryHintDatabase::markHintAsShown() {
  // The local copy keeps the store alive across the await, even if this object goes away.
  const std::shared_ptr<PreferenceStore> preferences = m_preferences;
  if (!co_await preferences->setBool(kKey, true)) {
    qCWarning(lcCourse) << "The dictionary hint could not be stored as shown";
  }
}
