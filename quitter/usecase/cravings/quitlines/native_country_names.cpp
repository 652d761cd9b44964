/*
 * Maps a country code to the name its inhabitants would read, from a constant table, and falls
 * back to the service's English name. The picker both shows and sorts by the result, so editing a
 * name here can also move its row.
 */
#include "quitter/usecase/cravings/quitlines/native_country_names.h"

#include <QHash>

namespace {

const QHash<QString, QString>& nativeCountryNames() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const QHash<QString, QString> names{
      {"ZA", "South Africa"},     {"BR", "Brasil"},           {"CA", "Canada"},
      {"CR", "Costa Rica"},       {"EC", "Ecuador"},          {"MX", "México"},
      {"US", "United States"},    {"JO", "الأردن"},           {"SA", "السعودية"},
      {"AT", "Österreich"},       {"AZ", "Azərbaycan"},       {"BY", "Беларусь"},
      {"BE", "België"},           {"BG", "България"},         {"HR", "Hrvatska"},
      {"CZ", "Česko"},            {"DK", "Danmark"},          {"EE", "Eesti"},
      {"FI", "Suomi"},            {"FR", "France"},           {"GE", "საქართველო"},
      {"DE", "Deutschland"},      {"HU", "Magyarország"},     {"IS", "Ísland"},
      {"IE", "Éire"},             {"IT", "Italia"},           {"KG", "Кыргызстан"},
      {"LV", "Latvija"},          {"LU", "Lëtzebuerg"},       {"MT", "Malta"},
      {"NL", "Nederland"},        {"NO", "Norge"},            {"PL", "Polska"},
      {"MD", "Moldova"},          {"RO", "România"},          {"RU", "Россия"},
      {"SK", "Slovensko"},        {"SI", "Slovenija"},        {"SE", "Sverige"},
      {"CH", "Schweiz"},          {"TR", "Türkiye"},          {"TM", "Türkmenistan"},
      {"UA", "Україна"},          {"GB", "United Kingdom"},   {"IN", "भारत"},
      {"ID", "Indonesia"},        {"TH", "ประเทศไทย"},        {"AU", "Australia"},
      {"BN", "Brunei"},           {"CN", "中国"},             {"HK", "香港"},
      {"FJ", "Fiji"},             {"JP", "日本"},             {"MY", "Malaysia"},
      {"NZ", "New Zealand"},      {"PH", "Pilipinas"},        {"KR", "대한민국"},
      {"SG", "Singapore"},        {"TO", "Tonga"},            {"VN", "Việt Nam"},
      {"ES", "España"},
  };
  return names;
}

}  // namespace

QString nativeCountryNameFor(const Quitlines::Service& service) {
  // The look-up is exact and case-sensitive: "NL" gives "Nederland", while "nl" would miss and
  // give the English name. A new country without an entry therefore still gets a label.
  return nativeCountryNames().value(service.countryCode, service.englishName);
}
