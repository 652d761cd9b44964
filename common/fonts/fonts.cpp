#include "common/fonts/fonts.h"

#include <QDebug>
#include <QFontDatabase>

#include "common/assets/common_assets.h"
#include "common/common_log.h"

namespace {
std::optional<QString> g_appLocaleCode;
bool g_familyServesCode = true;
}  // namespace

bool Fonts::registerAppFonts() {
  static const bool registered = [] {
    initCommonAssets();
    bool ok = true;
    for (const char* file : {"Poppins-Regular.ttf", "Poppins-Medium.ttf", "Poppins-SemiBold.ttf",
                             "Poppins-Bold.ttf", "MaterialIcons-Regular.ttf"}) {
      const QString path = QStringLiteral(":/packages/common/fonts/") + QLatin1String(file);
      if (QFontDatabase::addApplicationFont(path) < 0) {
        qCWarning(lcFonts) << "Could not load the font" << path;
        ok = false;
      }
    }
    return ok;
  }();
  return registered;
}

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
