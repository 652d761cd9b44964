/*
 * Declares a thin wrapper that keeps one flag in a shared preference store.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class PreferenceStore;

// Whether the dictionary hint was shown (preference "course_dictionary_hint_shown").
class DictionaryHintDatabase {
 public:
  // Stored flags are found by this key; under another one the hint counts as not shown.
  static constexpr const char* kKey = "course_dictionary_hint_shown";

  explicit DictionaryHintDatabase(std::shared_ptr<PreferenceStore> preferences);

  bool wasHintShown() const;
  QCoro::Task<> markHintAsShown();

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
};
