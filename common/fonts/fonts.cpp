#include "common/fonts/fonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>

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
    // Without the body family the system's default draws body text, whatever weight it has.
    if (!QFontDatabase::hasFamily(bodyFamilies().first())) {
      qCWarning(lcFonts) << "The body font" << bodyFamilies().first()
                         << "is not installed (scripts/install-deps installs it)";
    }
    QFont body = QGuiApplication::font();
    body.setFamilies(bodyFamilies());
    QGuiApplication::setFont(body);
    return ok;
  }();
  return registered;
}

QStringList Fonts::bodyFamilies() {
  return {QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"),
          QStringLiteral("Noto Sans Hebrew"), QStringLiteral("Noto Sans Devanagari"),
          QStringLiteral("Noto Sans Thai")};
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
