/*
 * Holds the selected room in memory and keeps its code in the preferences. Either fetchLanguage()
 * or selectLanguage() has to run before selectedLanguage(), which otherwise records an error and
 * throws. With no stored code, the room is derived from the app's language and the device's
 * country.
 */
#include "quitter/usecase/community/preference_selected_language_database.h"

#include <QRegularExpression>
#include <stdexcept>

#include "common/infrastructure/locale/app_locale.h"
#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "quitter/usecase/community/api/language_database.h"

namespace {

// The country of a platform locale name ("en_GB", "zh_Hans_CN"): its region subtag, two letters
// or three digits.
QString countryOf(const QString& localeName) {
  const QStringList parts = localeName.split(QRegularExpression("[_-]"));
  // Starts at 1 because part 0 is the language. In "zh_Hans_CN" the four-letter "Hans" fits
  // neither form and is passed over, which leaves "CN"; plain "es" has no further part and gives
  // an empty text.
  for (qsizetype i = 1; i < parts.size(); ++i) {
    const QString& part = parts[i];
    const bool letters = part.size() == 2 && part[0].isLetter() && part[1].isLetter();
    const bool digits = part.size() == 3 && part[0].isDigit() && part[1].isDigit() && part[2].isDigit();
    if (letters || digits) return part.toUpper();
  }
  return {};
}

}  // namespace

PreferenceSelectedLanguageDatabase::PreferenceSelectedLanguageDatabase(
    std::shared_ptr<PreferenceStore> store, std::shared_ptr<AppLocale> appLocale,
    std::shared_ptr<DeviceLocale> deviceLocale)
    : m_store(std::move(store)),
      m_appLocale(std::move(appLocale)),
      m_deviceLocale(std::move(deviceLocale)) {}

QCoro::Task<> PreferenceSelectedLanguageDatabase::fetchLanguage() {
  // A room that is already set, loaded or chosen, is kept, and no second signal goes out.
  if (m_selected) co_return;
  const std::optional<QString> stored = m_store->getString(kKey);
  // The derived room is not stored, so the next start derives it again from the locales of that
  // time.
  m_selected = stored ? LanguageDatabase::findLanguage(*stored) : defaultLanguage();
  emit changed();
}

Language PreferenceSelectedLanguageDatabase::selectedLanguage() const {
  if (!m_selected) {
    CrashReporter::instance().recordError("Selected language is null", {}, false, {});
    throw std::logic_error("Selected language is null, and this case should never happen");
  }
  return *m_selected;
}

void PreferenceSelectedLanguageDatabase::selectLanguage(const Language& language) {
  // Set before the signal, so that listeners already read the new room; the write follows without
  // being waited for.
  m_selected = language;
  emit changed();
  // The task owns its store pointer and code as parameters, so it does not depend on this object
  // staying alive.
  runDetached(
      [](std::shared_ptr<PreferenceStore> store, QString code) -> QCoro::Task<> {
        co_await store->setString(kKey, code);
      }(m_store, language.code),
      "Storing the selected chat room failed");
}

Language PreferenceSelectedLanguageDatabase::defaultLanguage() const {
  // App language "es" on an "en_GB" device asks for "es" with "GB": the device's own language
  // plays no part here.
  return LanguageDatabase::defaultLanguageFor(m_appLocale->locale().canonicalLanguageCode(),
                                              countryOf(m_deviceLocale->localeName()));
}

#include "moc_preference_selected_language_database.cpp"
