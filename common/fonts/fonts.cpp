#include "common/fonts/fonts.h"

namespace {
std::optional<QString> g_appLocaleCode;
bool g_familyServesCode = true;
}  // namespace

std::optional<QString> Fonts::poppins() {
  if (!g_appLocaleCode || g_familyServesCode) return QStringLiteral("Poppins");
  return std::nullopt;
}

void Fonts::setAppLocaleCode(const QString& code) {
  if (g_appLocaleCode == code) return;
  g_appLocaleCode = code;
  g_familyServesCode = code != "el" && code != "uk";
}

void Fonts::clearAppLocaleCode() {
  g_appLocaleCode.reset();
  g_familyServesCode = true;
}
