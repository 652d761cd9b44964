/*
 * Builds the search address for books on quitting smoking in one of nine Amazon stores. url()
 * picks the store from the country of the location record, or from the device's locale name when
 * the lookup throws, and address() then fills that store's template with the encoded search words.
 * The Store enum doubles as the index into the template table.
 */
#include "quitter/usecase/settings/links/amazon_books_url_builder.h"

#include <QHash>
#include <QUrl>
#include <array>

#include "common/generated/app_localizations.h"
#include "platform/device_locale.h"
#include "quitter/usecase/location/api/location_info_repository.h"
#include "quitter/usecase/settings/settings_links_settings.h"

namespace {

struct StoreTemplate {
  // The store's key in the associate-tag setting.
  const char* site;
  const char* host;
  const char* path;
  // The query after "tag": the books index and the key of the search words.
  const char* query;
};

// Indexed by the numeric value of Store: spain is 3 and must find the "es" entry at position 3.
// Adding or moving a store means changing the enum and this table together.
constexpr std::array<StoreTemplate, 9> kStoreTemplates{{
    {"it", "www.amazon.it", "/s", "i=stripbooks&k="},
    {"de", "www.amazon.de", "/gp/search", "index=books&keywords="},
    {"fr", "www.amazon.fr", "/gp/search", "index=books&keywords="},
    {"es", "www.amazon.es", "/gp/search", "index=books&keywords="},
    {"us", "www.amazon.com", "/s", "i=stripbooks&k="},
    {"nl", "www.amazon.nl", "/s", "index=books&keywords="},
    {"pl", "www.amazon.pl", "/s", "index=books&keywords="},
    {"uk", "www.amazon.co.uk", "/s", "index=books&keywords="},
    {"se", "www.amazon.se", "/gp/search", "index=books&keywords="},
}};

constexpr const char* kKeywordPlaceholder = "{keyword}";

// The associate tag of each store ("site=tag;..."); a store without one gets an empty tag.
QString associateTag(const char* site) {
  static const QHash<QString, QString> tags = [] {
    QHash<QString, QString> bySite;
    const QString setting = QString::fromUtf8(SettingsLinksSettings::kAmazonAssociateTags);
    for (const QString& entry : setting.split(',', Qt::SkipEmptyParts)) {
      // Only the first '=' splits an entry, so "it=a=b" gives the store "it" the tag "a=b".
      // Entries without one, or with nothing before it, are skipped.
      const qsizetype equals = entry.indexOf('=');
      if (equals > 0) bySite.insert(entry.left(equals).trimmed(), entry.mid(equals + 1).trimmed());
    }
    return bySite;
  }();
  return tags.value(QString::fromLatin1(site));
}

QString storeTemplate(AmazonBooksUrlBuilder::Store store) {
  const StoreTemplate& t = kStoreTemplates[static_cast<std::size_t>(store)];
  // One arg() call fills in all five values, so a %-escape inside the tag is not taken for a place
  // marker. The search words stay a placeholder until address() replaces it.
  return QStringLiteral("https://%1%2?tag=%3&%4%5")
      .arg(QString::fromLatin1(t.host), QString::fromLatin1(t.path),
           QString::fromLatin1(QUrl::toPercentEncoding(associateTag(t.site))),
           QString::fromLatin1(t.query), QString::fromLatin1(kKeywordPlaceholder));
}

// Spaces and the other characters an address may not hold become %-escapes; the reserved
// characters of an address stay as they are.
QString encodeFull(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text, "!#$&'()*+,/:;=?@[]"));
}

}  // namespace

AmazonBooksUrlBuilder::AmazonBooksUrlBuilder(std::shared_ptr<LocationInfoRepository> location,
                                             std::shared_ptr<DeviceLocale> deviceLocale)
    : m_location(std::move(location)), m_deviceLocale(std::move(deviceLocale)) {}

QCoro::Task<QString> AmazonBooksUrlBuilder::url(const AppLocalizations& texts) const {
  // Read before the first wait: the catalogue may change while the location is asked for.
  const QString keywords = texts.books_amazon_link_keywords();
  Store store = Store::unitedStates;
  try {
    const LocationInfo location = co_await m_location->getLocationInfo();
    // A record without a country still counts as an answer and leads to the US store; only a
    // thrown error reaches the locale below.
    store = storeForCountry(location.country);
  } catch (...) {
    store = storeForLocaleName(m_deviceLocale->localeName());
  }
  co_return address(store, keywords);
}

AmazonBooksUrlBuilder::Store AmazonBooksUrlBuilder::storeForCountry(
    const std::optional<QString>& country) {
  static const QHash<QString, Store> byCountry{
      {"IT", Store::italy},       {"DE", Store::germany},       {"FR", Store::france},
      {"ES", Store::spain},       {"US", Store::unitedStates},  {"NL", Store::netherlands},
      {"PL", Store::poland},      {"GB", Store::unitedKingdom}, {"UK", Store::unitedKingdom},
      {"SE", Store::sweden}};
  // The match is exact: "GB" finds the British store, but "gb" falls back to the US one.
  return country ? byCountry.value(*country, Store::unitedStates) : Store::unitedStates;
}

AmazonBooksUrlBuilder::Store AmazonBooksUrlBuilder::storeForLocaleName(const QString& name) {
  if (name.startsWith("it")) return Store::italy;
  if (name.startsWith("de")) return Store::germany;
  // French needs the full name, so "fr_CA" falls through to the US store, while "de_AT" was
  // already caught by its language above.
  if (name == "fr_FR") return Store::france;
  if (name == "es_ES" || name.startsWith("ca")) return Store::spain;
  if (name.startsWith("nl")) return Store::netherlands;
  if (name.startsWith("pl")) return Store::poland;
  if (name.startsWith("en_GB") || name.startsWith("en_UK")) return Store::unitedKingdom;
  if (name.startsWith("sv")) return Store::sweden;
  return Store::unitedStates;
}

QString AmazonBooksUrlBuilder::address(Store store, const QString& keywords) {
  return storeTemplate(store).replace(QString::fromLatin1(kKeywordPlaceholder),
                                      encodeFull(keywords));
}
