#include "common/l10n/locale_resolution.h"

#include <QHash>
#include <optional>

namespace {

QString part(const QString& code) { return code.isEmpty() ? QStringLiteral("null") : code; }

// The basic locale-list resolution: an exact match, then language and script, language and
// country, language, and country, with the first candidate as the last resort.
Locale basicLocaleListResolution(const QList<Locale>& preferred, const QList<Locale>& candidates) {
  if (preferred.isEmpty()) return candidates.first();

  // Each table keeps the first candidate per key.
  QHash<QString, Locale> all, languageAndScript, languageAndCountry, language, country;
  const auto keepFirst = [](QHash<QString, Locale>& table, const QString& key, const Locale& c) {
    if (!table.contains(key)) table.insert(key, c);
  };
  for (const Locale& c : candidates) {
    const QString lang = c.canonicalLanguageCode();
    const QString script = part(c.scriptCode);
    const QString ctry = part(c.canonicalCountryCode());
    keepFirst(all, lang + '_' + script + '_' + ctry, c);
    keepFirst(languageAndScript, lang + '_' + script, c);
    keepFirst(languageAndCountry, lang + '_' + ctry, c);
    keepFirst(language, lang, c);
    keepFirst(country, ctry, c);
  }

  std::optional<Locale> languageMatch;
  std::optional<Locale> countryMatch;
  for (qsizetype i = 0; i < preferred.size(); ++i) {
    const Locale& user = preferred[i];
    const QString lang = user.canonicalLanguageCode();
    const QString ctry = user.canonicalCountryCode();
    if (all.contains(lang + '_' + part(user.scriptCode) + '_' + part(ctry))) return user;
    if (!user.scriptCode.isEmpty()) {
      const auto it = languageAndScript.constFind(lang + '_' + user.scriptCode);
      if (it != languageAndScript.constEnd()) return *it;
    }
    if (!ctry.isEmpty()) {
      const auto it = languageAndCountry.constFind(lang + '_' + ctry);
      if (it != languageAndCountry.constEnd()) return *it;
    }
    if (languageMatch) return *languageMatch;
    const auto byLanguage = language.constFind(lang);
    if (byLanguage != language.constEnd()) {
      languageMatch = *byLanguage;
      // A first locale whose language the next one does not repeat wins at once; otherwise the
      // next one may still match its country exactly.
      const bool nextSameLanguage =
          i + 1 < preferred.size() && preferred[i + 1].canonicalLanguageCode() == lang;
      if (i == 0 && !nextSameLanguage) return *languageMatch;
    }
    if (!countryMatch && !ctry.isEmpty()) {
      const auto byCountry = country.constFind(ctry);
      if (byCountry != country.constEnd()) countryMatch = *byCountry;
    }
  }
  if (languageMatch) return *languageMatch;
  if (countryMatch) return *countryMatch;
  return candidates.first();
}

}  // namespace

Locale resolveAppLocale(const QList<Locale>& preferredLocales, const QList<Locale>& supportedLocales) {
  const Locale english{QStringLiteral("en"), {}, {}};
  QList<Locale> candidates{english};
  for (const Locale& locale : supportedLocales) {
    if (!(locale == english)) candidates << locale;
  }
  return basicLocaleListResolution(preferredLocales, candidates);
}
