/*
 * Turns an app language code into a web one by looking it up in two small tables, the regional
 * pages first, and falls back to the code itself.
 */
#include "common/utils/web_language_mapper.h"

#include <array>
#include <utility>

namespace {
using Mapping = std::pair<const char*, const char*>;
// Regional pages of their own.
constexpr std::array<Mapping, 4> kRegionalPages{{
    {"en_GB", "en-GB"}, {"pt_BR", "pt-BR"}, {"zh_HK", "zh-HK"}, {"zh_TW", "zh-TW"}}};
// Regions served by the language's main page.
constexpr std::array<Mapping, 2> kLanguagePages{{{"fr_CA", "fr"}, {"pt_PT", "pt"}}};

// The match is exact and case-sensitive; null means not found, which lets the caller go on to the
// next table.
template <std::size_t N>
const char* find(const std::array<Mapping, N>& table, const QString& code) {
  for (const auto& [app, web] : table) {
    if (code == QLatin1String(app)) return web;
  }
  return nullptr;
}
}  // namespace

QString WebLanguageMapper::mapToWebLanguage(const QString& code) const {
  if (const char* web = find(kRegionalPages, code)) return QString::fromLatin1(web);
  if (const char* web = find(kLanguagePages, code)) return QString::fromLatin1(web);
  return code;
}
