/*
 * Holds the chat rooms in one static table and picks rooms from it. findLanguage() looks a code up
 * and falls back to "en"; defaultLanguageFor() first turns a language and a country into a room
 * code, then goes through findLanguage() and swaps a test room for the fallback. The references
 * handed out point into the static table, so callers may keep them while the program runs.
 */
#include "quitter/usecase/community/api/language_database.h"

namespace {

// Has to be the code of a row in the table, since findLanguage() relies on finding it there.
const QString kFallbackRoomCode = QStringLiteral("en");

}  // namespace

const QList<Language>& LanguageDatabase::languages() {
  // Codes must stay unique, because the lookup stops at the first match and Language compares by
  // code alone. Names and flags may repeat: "de" and "d2" share a flag.
  static const QList<Language> table{
      {"Test room", "te", "test/test"},
      {"Bosses room", "t2", "test/boss"},
      {"Afrikaans", "af", "south-africa"},
      {"Azerbaijani", "az", "azerbaijan"},
      {QString::fromUtf8("Català"), "ca", "catalonia"},
      {QString::fromUtf8("Čeština"), "cs", "czech-republic"},
      {QString::fromUtf8("Српски"), "sr", "serbia"},
      {"Dansk", "da", "denmark"},
      {"Deutsch 1", "de", "germany"},
      {"Deutsch 2", "d2", "germany"},
      {"Eesti", "et", "estonia"},
      {"English UK 1", "e3", "united-kingdom"},
      {"English UK 2", "e4", "united-kingdom"},
      {"English USA 1", "en", "united-states-of-america"},
      {"English USA 2", "e2", "united-states-of-america"},
      {QString::fromUtf8("Español España 1"), "es", "spain"},
      {QString::fromUtf8("Español España 2"), "s2", "spain"},
      {QString::fromUtf8("Español Latino 1"), "s3", "spain"},
      {QString::fromUtf8("Español Latino 2"), "s4", "spain"},
      {"Euskara", "eu", "basque-country"},
      {QString::fromUtf8("Français Canada 1"), "f3", "canada"},
      {QString::fromUtf8("Français Canada 2"), "f4", "canada"},
      {QString::fromUtf8("Français France 1"), "fr", "france"},
      {QString::fromUtf8("Français France 2"), "f2", "france"},
      {"Gaeilge", "ga", "ireland"},
      {"Galego", "gl", "galician"},
      {"Gjuha shqipe", "sq", "albania"},
      {"Hindi", "hi", "india"},
      {"Hrvatski", "hr", "croatia"},
      {"Indonesia", "id", "indonesia"},
      {QString::fromUtf8("Íslenska"), "is", "iceland"},
      {"Italiano 1", "it", "italy"},
      {"Italiano 2", "i2", "italy"},
      {"Polski", "pl", "republic-of-poland"},
      {QString::fromUtf8("Latviešu"), "lv", "latvia"},
      {QString::fromUtf8("Lietuvių"), "lt", "lithuania"},
      {QString::fromUtf8("македонски"), "mk", "republic-of-macedonia"},
      {"Magyar", "hu", "hungary"},
      {"Malti", "mt", "malta"},
      {"Melayu", "ms", "malaysia"},
      {"Nederlands", "nl", "netherlands"},
      {"Norsk", "no", "norway"},
      {QString::fromUtf8("Português Brasil"), "p3", "brazil"},
      {QString::fromUtf8("Português Portugal"), "pt", "portugal"},
      {QString::fromUtf8("Русский"), "ru", "russia"},
      {QString::fromUtf8("Română"), "ro", "romania"},
      {QString::fromUtf8("Slovenčina"), "sk", "slovakia"},
      {QString::fromUtf8("Slovenščina"), "sl", "slovenia"},
      {"Suomi", "fi", "finland"},
      {"Svenska", "sv", "sweden"},
      {QString::fromUtf8("Tiếng Việt"), "vi", "vietnam"},
      {QString::fromUtf8("Türkçe"), "tr", "turkey"},
      {QString::fromUtf8("ภาษาไทย"), "th", "thailand"},
      {QString::fromUtf8("Українська"), "uk", "ukraine"},
      {QString::fromUtf8("ελληνικά"), "el", "greece"},
      {QString::fromUtf8("Беларуская"), "be", "belarus"},
      {QString::fromUtf8("Български"), "bg", "bulgaria"},
      {QString::fromUtf8("العربية"), "ar", "united-arab-emirates"},
      {QString::fromUtf8("فارسی"), "fa", "iran"},
      {QString::fromUtf8("հայերեն"), "hy", "armenia"},
      {QString::fromUtf8("עִבְרִית"), "he", "israel"},
      {QString::fromUtf8("日本語"), "ja", "japan"},
      {QString::fromUtf8("한국어"), "ko", "south-korea"},
      {QString::fromUtf8("中文"), "zh", "china"},
  };
  return table;
}

const Language& LanguageDatabase::findLanguage(const QString& code) {
  const QList<Language>& table = languages();
  const Language* fallback = nullptr;
  for (const Language& language : table) {
    if (language.code == code) return language;
    // Remembered on the way, so that an unknown code needs no second walk.
    if (language.code == kFallbackRoomCode) fallback = &language;
  }
  // Reached only after the whole table was walked without a match, so the "en" row has set the
  // pointer. Without that row this would dereference null.
  return *fallback;
}

bool LanguageDatabase::isTestRoom(const Language& language) {
  return language.code == QLatin1String("te") || language.code == QLatin1String("t2");
}

const Language& LanguageDatabase::defaultLanguageFor(const QString& languageCode,
                                                     const QString& country) {
  QString code = languageCode;
  // With no country the language code is used as it is: "es" alone gives the "es" room, not "s3".
  if (!country.isEmpty()) {
    // The comparisons are case-sensitive, so the country must come in capitals; "en" with "US"
    // keeps the code "en".
    if (languageCode == "en" && (country == "GB" || country == "UK")) code = "e3";
    if (languageCode == "fr" && country == "CA") code = "f3";
    if (languageCode == "pt" && country == "BR") code = "p3";
    if (languageCode == "es") {
      // Spain, the Canary Islands (IC) and Ceuta and Melilla (EA) share the room for Spain;
      // another country, such as "MX", gives "s3".
      code = (country == "ES" || country == "IC" || country == "EA") ? "es" : "s3";
    }
  }
  const Language& room = findLanguage(code);
  // "te" is also the language code of Telugu, so a device in that language would otherwise land in
  // the test room.
  return isTestRoom(room) ? findLanguage(kFallbackRoomCode) : room;
}
