/*
 * Declares a draft store that keeps no copy of the text: every call goes to the shared
 * preferences.
 */
#pragma once

#include <memory>

#include "quitter/usecase/community/api/draft_message_database.h"

class PreferenceStore;

// The draft in the preferences.
class PreferenceDraftMessageDatabase : public DraftMessageDatabase {
 public:
  // Drafts already stored sit under this key and would not be found under another.
  static constexpr const char* kKey = "draft_message_pref_key";

  explicit PreferenceDraftMessageDatabase(std::shared_ptr<PreferenceStore> store);

  std::optional<QString> load() const override;
  QCoro::Task<> save(QString text) override;
  QCoro::Task<> clear() override;

 private:
  std::shared_ptr<PreferenceStore> m_store;
};
