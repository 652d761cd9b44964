#include "common/fonts/fonts.h"

#include <QDebug>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <fontconfig/fontconfig.h>

#include "common/assets/common_assets.h"
#include "common/common_log.h"
#include "common/infrastructure/locale/app_locale.h"
#include "platform/service_registry.h"

namespace {

// The system's font configuration less the faces of widths other than the normal one: the app
// draws none of them, and in Noto they are more than half of all faces, which the font database
// would otherwise list (and keep) at start. Less the system's icon font too: the app's own (the
// same font, which it registers below) is drawn in place, the system's compressed copy would be
// unpacked into memory first. Before the font database is first used.
void leaveOutUnusedSystemFonts() {
  static constexpr char kRejectUnusedFonts[] = R"(<?xml version="1.0"?>
<fontconfig><selectfont><rejectfont>
  <pattern><patelt name="family"><string>Material Icons</string></patelt></pattern>
  <pattern><patelt name="width"><const>ultracondensed</const></patelt></pattern>
  <pattern><patelt name="width"><const>extracondensed</const></patelt></pattern>
  <pattern><patelt name="width"><const>condensed</const></patelt></pattern>
  <pattern><patelt name="width"><const>semicondensed</const></patelt></pattern>
  <pattern><patelt name="width"><const>semiexpanded</const></patelt></pattern>
  <pattern><patelt name="width"><const>expanded</const></patelt></pattern>
  <pattern><patelt name="width"><const>extraexpanded</const></patelt></pattern>
  <pattern><patelt name="width"><const>ultraexpanded</const></patelt></pattern>
</rejectfont></selectfont></fontconfig>)";
  FcConfig* config = FcInitLoadConfig();
  if (!config) return;
  // Setting it current lists the fonts and takes a reference of its own.
  if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kRejectUnusedFonts),
                                      FcTrue) ||
      !FcConfigSetCurrent(config)) {
    qCWarning(lcFonts) << "The font configuration could not leave out the unused fonts";
  }
  FcConfigDestroy(config);
}

}  // namespace

bool Fonts::registerAppFonts() {
  static const bool registered = [] {
    leaveOutUnusedSystemFonts();
    initCommonAssets();
    bool ok = true;
    for (const char* file : {"Poppins-Regular.ttf", "Poppins-Medium.ttf", "Poppins-SemiBold.ttf",
                             "Poppins-Bold.ttf", "MaterialIcons-Regular.ttf"}) {
      const QString path = QStringLiteral(":/packages/common/fonts/") + QLatin1String(file);
      // Stored uncompressed, the font is used where the program holds it: read as a file, it
      // would be copied twice (once when added, once more for each face drawn).
      const QResource resource(path);
      const QByteArray data =
          resource.compressionAlgorithm() == QResource::NoCompression
              ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        qsizetype(resource.size()))
              : resource.uncompressedData();
      if (QFontDatabase::addApplicationFontFromData(data) < 0) {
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

namespace {
const QString kNotoSansArabic = QStringLiteral("Noto Sans Arabic");
const QString kNotoSansHebrew = QStringLiteral("Noto Sans Hebrew");
const QString kNotoSansDevanagari = QStringLiteral("Noto Sans Devanagari");
const QString kNotoSansThai = QStringLiteral("Noto Sans Thai");
}  // namespace

QStringList Fonts::bodyFamilies() {
  // Emojis in colour wherever a text holds one (chat messages, the emoji keyboard).
  return {QStringLiteral("Noto Sans"), kNotoSansArabic, kNotoSansHebrew, kNotoSansDevanagari,
          kNotoSansThai, QStringLiteral("Noto Color Emoji")};
}

std::optional<QString> Fonts::bodyFamilyFor(const QString& text) {
  for (const QChar c : text) {
    if (!c.isLetter()) continue;
    switch (c.script()) {
      case QChar::Script_Arabic:
        return kNotoSansArabic;
      case QChar::Script_Hebrew:
        return kNotoSansHebrew;
      case QChar::Script_Devanagari:
        return kNotoSansDevanagari;
      case QChar::Script_Thai:
        return kNotoSansThai;
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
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
