#include "quitter/share/regional_domain_mapper.h"

#include <QHash>
#include <QStringList>

#include "common/l10n/locale.h"
#include "quitter/share/share_settings.h"

using Site = RegionalDomainMapper::Site;

namespace {

const QHash<QString, Site>& sitesByLanguage() {
  static const QHash<QString, Site> sites{
      {"ca", Site::catalan}, {"es", Site::spanish}, {"it", Site::italian}, {"nl", Site::dutch},
      {"fr", Site::french},  {"cs", Site::czech},   {"el", Site::greek}};
  return sites;
}

const QHash<QString, Site>& sitesByCountry() {
  static const QHash<QString, Site> sites{
      {"ES", Site::spanish}, {"IT", Site::italian}, {"NL", Site::dutch},
      {"FR", Site::french},  {"BE", Site::belgian}, {"AT", Site::austrian},
      {"CZ", Site::czech},   {"GR", Site::greek},   {"IE", Site::irish}};
  return sites;
}

const QHash<QString, Site>& sitesBySettingName() {
  static const QHash<QString, Site> sites{
      {"catalan", Site::catalan}, {"spanish", Site::spanish}, {"italian", Site::italian},
      {"dutch", Site::dutch},     {"french", Site::french},   {"czech", Site::czech},
      {"greek", Site::greek},     {"belgian", Site::belgian}, {"austrian", Site::austrian},
      {"irish", Site::irish}};
  return sites;
}

}  // namespace

Site RegionalDomainMapper::siteFor(const Locale& locale,
                                   const std::optional<QString>& countryCode) {
  const QString language = locale.canonicalLanguageCode().toLower();
  QString country = countryCode.value_or(QString()).trimmed().toUpper();
  if (country.isEmpty()) country = locale.canonicalCountryCode().toUpper();
  if (country == QStringLiteral("BE") &&
      QStringList{"nl", "fr", "de"}.contains(language)) {
    return Site::belgian;
  }
  if (const auto it = sitesByLanguage().constFind(language); it != sitesByLanguage().constEnd()) {
    return *it;
  }
  if (const auto it = sitesByCountry().constFind(country); it != sitesByCountry().constEnd()) {
    return *it;
  }
  return Site::main;
}

QString RegionalDomainMapper::domainOf(Site site) {
  if (site != Site::main) {
    // "site=domain,site=domain": a site the build names no domain for goes to the main one.
    for (const QString& entry : QString::fromUtf8(ShareSettings::kRegionalDomains).split(',')) {
      const qsizetype equals = entry.indexOf('=');
      if (equals <= 0) continue;
      if (sitesBySettingName().value(entry.left(equals).trimmed(), Site::main) == site) {
        return entry.mid(equals + 1).trimmed();
      }
    }
  }
  return QString::fromUtf8(ShareSettings::kMainDomain);
}

QString RegionalDomainMapper::mapToWebsiteUrl(const Locale& locale,
                                              const std::optional<QString>& countryCode) {
  return "https://" + domainOf(siteFor(locale, countryCode));
}
