#include "common/fonts/fonts.h"

#include <QDebug>
#include <QFontDatabase>

#include "common/assets/common_assets.h"
#include "common/common_log.h"
#include "common/infrastructure/locale/app_locale.h"
#include "platform/service_registry.h"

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
  const QString family = QStringLiteral("Poppins");
  auto& registry = ServiceRegistry::instance();
  if (!registry.isRegistered<AppLocale>()) return family;
  const auto locale = registry.get<AppLocale>();
  if (locale->followsDevice()) return family;
  const QString code = locale->languageCode();
  if (code == "el" || code == "uk") return std::nullopt;
  return family;
}
