/*
 * Names a language in itself, from a fixed table first and from ICU where the table leaves the
 * name open. getDisplayLanguage() settles the forms that depend on the country, and the short
 * Japanese name, before it hands the canonical code to nativeName(). That method finds the row
 * through an index built on first use and returns no value for a code without a row.
 */
#include "quitter/usecase/settings/api/list_of_languages.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <QHash>
#include <array>

#include "common/l10n/locale.h"

namespace {

// Both pointers refer to string literals, which live as long as the program, so rows can be
// constant and pointed to freely.
struct ListedLanguage {
  // Two lower-case letters. The lookup is case-sensitive, so "DE" does not find "de".
  const char* code;
  // The app's own languages are named as the list has always named them; ICU's autonyms differ
  // for some ("čeština", "русский"). Empty: ICU names the language in itself.
  const char16_t* nativeName;
};

// In the order of the English names of ISO 639-1.
constexpr std::array<ListedLanguage, 178> kListedLanguages{{
    {"ab", u""}, {"aa", u""}, {"af", u""}, {"ak", u""}, {"sq", u""}, {"am", u""},
    {"ar", u"العربية"}, {"an", u""}, {"hy", u""}, {"as", u""}, {"av", u""}, {"ae", u""},
    {"ay", u""}, {"az", u""}, {"bm", u""}, {"ba", u""}, {"eu", u""}, {"be", u""}, {"bn", u""},
    {"bh", u""}, {"bi", u""}, {"bs", u""}, {"br", u""}, {"bg", u""}, {"my", u""},
    {"ca", u"Català"}, {"ch", u""}, {"ce", u""}, {"zh", u"汉语"}, {"cv", u""}, {"kw", u""},
    {"co", u""}, {"cr", u""}, {"hr", u""}, {"cs", u"česky"}, {"da", u"dansk"}, {"dv", u""},
    {"nl", u"Nederlands"}, {"en", u"English"}, {"eo", u""}, {"et", u""}, {"ee", u""},
    {"fo", u""}, {"fj", u""}, {"fi", u""}, {"fr", u"Français"}, {"gl", u""}, {"ka", u""},
    {"de", u"Deutsch"}, {"el", u"Ελληνικά"}, {"gn", u""}, {"gu", u""}, {"ht", u""},
    {"ha", u""}, {"he", u"עברית"}, {"hz", u""}, {"hi", u"हिन्दी, हिंदी"}, {"ho", u""},
    {"hu", u"Magyar"}, {"ia", u""}, {"id", u"Bahasa Indonesia"}, {"ga", u""}, {"ig", u""},
    {"ik", u""}, {"io", u""}, {"is", u""}, {"it", u"Italiano"}, {"iu", u""},
    {"ja", u"日本語 (にほんご／にっぽんご)"}, {"jv", u""}, {"kl", u""}, {"kn", u""}, {"kr", u""},
    {"ks", u""}, {"kk", u""}, {"km", u""}, {"ki", u""}, {"rw", u""}, {"ky", u""}, {"kv", u""},
    {"kg", u""}, {"ko", u"한국어"}, {"ku", u""}, {"kj", u""}, {"la", u""}, {"lb", u""},
    {"lg", u""}, {"li", u""}, {"ln", u""}, {"lo", u""}, {"lt", u""}, {"lu", u""}, {"lv", u""},
    {"gv", u""}, {"mk", u""}, {"mg", u""}, {"ms", u""}, {"ml", u""}, {"mt", u""}, {"mi", u""},
    {"mr", u""}, {"mh", u""}, {"mn", u""}, {"na", u""}, {"nv", u""}, {"nb", u""}, {"nd", u""},
    {"ne", u""}, {"ng", u""}, {"nn", u""}, {"no", u""}, {"ii", u""}, {"nr", u""}, {"oc", u""},
    {"oj", u""}, {"om", u""}, {"or", u""}, {"os", u""}, {"pa", u""}, {"pi", u""}, {"fa", u""},
    {"pl", u"polski"}, {"ps", u""}, {"pt", u"Português"}, {"qu", u""}, {"rm", u""},
    {"rn", u""}, {"ro", u"română"}, {"ru", u"русский язык"}, {"sa", u""}, {"sc", u""},
    {"sd", u""}, {"se", u""}, {"sm", u""}, {"sg", u""}, {"sr", u""}, {"gd", u""}, {"sn", u""},
    {"si", u""}, {"sk", u"slovenčina"}, {"sl", u""}, {"so", u""}, {"st", u""},
    {"es", u"Español"}, {"su", u""}, {"sw", u""}, {"ss", u""}, {"sv", u""}, {"ta", u""},
    {"te", u""}, {"tg", u""}, {"th", u"ไทย"}, {"ti", u""}, {"bo", u""}, {"tk", u""},
    {"tl", u""}, {"tn", u""}, {"to", u""}, {"tr", u"Türkçe"}, {"ts", u""}, {"tt", u""},
    {"tw", u""}, {"ty", u""}, {"ug", u""}, {"uk", u"українська"}, {"ur", u""}, {"uz", u""},
    {"ve", u""}, {"vi", u"Tiếng Việt"}, {"vo", u""}, {"wa", u""}, {"cy", u""}, {"wo", u""},
    {"fy", u""}, {"xh", u""}, {"yi", u""}, {"yo", u""}, {"za", u""},
}};

// ICU and Qt both store UTF-16, so units and length carry over as they are. The length is passed
// because the buffer need not end in a zero, and QString makes its own copy.
QString fromIcu(const icu::UnicodeString& text) {
  return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// ICU's name of the language in itself; its English name where ICU has no autonym, and the code
// where it has neither, so that every listed language has a name.
QString icuNativeName(const char* code) {
  const icu::Locale locale(code);
  icu::UnicodeString name;
  // The locale is both the language asked about and the language of the answer: "sv" gives
  // "svenska".
  locale.getDisplayLanguage(locale, name);
  // Where ICU knows no name it hands back the code, so a result equal to the code counts as no
  // name.
  if (name.isEmpty() || name == icu::UnicodeString(code)) {
    locale.getDisplayLanguage(icu::Locale::getEnglish(), name);
  }
  return name.isEmpty() ? QString::fromLatin1(code) : fromIcu(name);
}

const QHash<QString, const ListedLanguage*>& listedLanguagesByCode() {
  // Built once, on the first call; C++ makes other threads wait until the initialisation is done.
  static const QHash<QString, const ListedLanguage*> byCode = [] {
    QHash<QString, const ListedLanguage*> table;
    // The loop has to take references: the index keeps the address of each row, and a copy would
    // be gone after its turn. If a code stood in the table twice, the later row would win.
    for (const ListedLanguage& language : kListedLanguages) {
      table.insert(QString::fromLatin1(language.code), &language);
    }
    return table;
  }();
  return byCode;
}

}  // namespace

std::optional<QString> ListOfLanguages::nativeName(const QString& code) {
  // A code without a row yields a null pointer here.
  const ListedLanguage* language = listedLanguagesByCode().value(code);
  if (!language) return std::nullopt;
  const QString fixed = QString::fromUtf16(language->nativeName);
  // "cs" keeps the table's "česky", while "sv" has no fixed name and goes to ICU.
  return fixed.isEmpty() ? icuNativeName(language->code) : fixed;
}

std::optional<QString> ListOfLanguages::getDisplayLanguage(const Locale& locale) {
  // Canonical codes are needed because the comparisons below and the table know only the current
  // ones.
  const QString language = locale.canonicalLanguageCode();
  const QString country = locale.canonicalCountryCode();
  if (language == "pt") {
    // Only Brazil is told apart; Portuguese with any other country, or with none, reads as that of
    // Portugal.
    return country == "BR" ? QStringLiteral("Português (Brasil)")
                           : QStringLiteral("Português (Portugal)");
  }
  // Has to come before the table lookup, whose Japanese name also spells out the readings.
  if (language == "ja") return QStringLiteral("日本語");
  if (language == "zh") {
    if (country == "HK") return QStringLiteral("廣東話");
    if (country == "TW") return QStringLiteral("繁體中文");
    // Reached for "CN", for no country and for any country not named above.
    return QStringLiteral("简体中文");
  }
  return nativeName(language);
}
