#include "common/infrastructure/locale/icu_locale.h"

#include <QSet>
#include <stdexcept>

namespace {
const QSet<QString>& languagesWithData() {
  static const QSet<QString> languages = [] {
    QSet<QString> result;
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) result.insert(QString::fromLatin1(available[i].getLanguage()));
    return result;
  }();
  return languages;
}

void setLatinDigits(icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("numbers", "latn", status);
}
}  // namespace

namespace IcuLocale {

icu::Locale forAppLocaleCode(const QString& code) {
  const QString language = code.toLower();
  icu::Locale locale(languagesWithData().contains(language) ? language.toLatin1().constData()
                                                             : "en");
  setLatinDigits(locale);
  return locale;
}

icu::Locale withLikelyRegion(const icu::Locale& locale) {
  icu::Locale result(locale);
  UErrorCode status = U_ZERO_ERROR;
  result.addLikelySubtags(status);
  if (U_FAILURE(status)) return locale;
  return result;
}

void check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

icu::UnicodeString toIcu(const QString& text) {
  return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()),
                            static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

}  // namespace IcuLocale
