/*
 * Declares a room store that answers from memory and signals changes, with the preferences behind
 * it.
 */
#pragma once

#include <memory>

#include "quitter/usecase/community/api/selected_language_database.h"

class AppLocale;
class DeviceLocale;
class PreferenceStore;

// The selected room in the preferences ("room").
class PreferenceSelectedLanguageDatabase : public SelectedLanguageDatabase {
  Q_OBJECT
 public:
  static constexpr const char* kKey = "room";

  PreferenceSelectedLanguageDatabase(std::shared_ptr<PreferenceStore> store,
                                     std::shared_ptr<AppLocale> appLocale,
                                     std::shared_ptr<DeviceLocale> deviceLocale);

  QCoro::Task<> fetchLanguage() override;
  Language selectedLanguage() const override;
  // Lets callers check first, as selectedLanguage() throws while this is false.
  bool hasSelectedLanguage() const override { return m_selected.has_value(); }
  void selectLanguage(const Language& language) override;
  // Worked out from both locales at each call, without touching the selection.
  Language defaultLanguage() const override;

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<AppLocale> m_appLocale;
  std::shared_ptr<DeviceLocale> m_deviceLocale;
  // Empty until a room is loaded or chosen; nothing empties it again.
  std::optional<Language> m_selected;
};
