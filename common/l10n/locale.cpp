/*
 * Turns a locale's subtags into text and swaps deprecated codes for current ones. Both string
 * forms share one joining helper, and both canonical getters share one table lookup. The locale
 * itself is never changed, so the string forms keep deprecated codes: "iw" still prints as "iw".
 */
#include "common/l10n/locale.h"

#include <QStringList>

namespace {
QString joined(const Locale& locale, QChar separator) {
  QStringList parts{locale.languageCode};
  if (!locale.scriptCode.isEmpty()) parts << locale.scriptCode;
  if (!locale.countryCode.isEmpty()) parts << locale.countryCode;
  return parts.join(separator);
}

struct Replacement {
  const char16_t* deprecated;
  const char16_t* preferred;
};

// Deprecated two-letter subtags of the IANA language-subtag registry and their preferred values.
// Compared exactly: "IW" is not "iw".
constexpr Replacement kLanguages[] = {
    {u"in", u"id"}, {u"iw", u"he"}, {u"ji", u"yi"}, {u"jw", u"jv"}, {u"mo", u"ro"},
};
constexpr Replacement kRegions[] = {
    {u"BU", u"MM"}, {u"DD", u"DE"}, {u"FX", u"FR"}, {u"TP", u"TL"}, {u"YD", u"YE"}, {u"ZR", u"CD"},
};

template <std::size_t N>
QString replaced(const QString& code, const Replacement (&table)[N]) {
  for (const Replacement& r : table) {
    if (code == QStringView(r.deprecated)) return QString::fromUtf16(r.preferred);
  }
  // A code not in the table, including an empty one, comes back unchanged, so an absent country
  // stays absent.
  return code;
}
}  // namespace

QString Locale::canonicalLanguageCode() const { return replaced(languageCode, kLanguages); }
QString Locale::canonicalCountryCode() const { return replaced(countryCode, kRegions); }
QString Locale::toString() const { return joined(*this, '_'); }
QString Locale::toLanguageTag() const { return joined(*this, '-'); }
