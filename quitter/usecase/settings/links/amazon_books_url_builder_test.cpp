/*
 * Checks the choice of store and the addresses built for it. Two tables run the static lookups
 * case by case, one for country codes and one for locale names. The address test looks at the
 * start and the end of an address, and the last test drives url() with a fake location to show
 * which source decides.
 */
#include "quitter/usecase/settings/links/amazon_books_url_builder.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>

#include "common/generated/app_localizations.h"
#include "platform/device_locale.h"
#include "testing/common/fake_location_info_repository.h"
#include "testing/wait_for_task.h"

namespace {

using Store = AmazonBooksUrlBuilder::Store;

struct CountryCase {
  std::optional<QString> country;
  Store store;
};

struct LocaleCase {
  QString localeName;
  Store store;
};

}  // namespace

TEST(AmazonBooksUrlBuilderTest, ChoosesTheStoreByTheCountryCodeAsWritten) {
  // The codes are matched letter for letter: "GB" and "UK" both mean the British store, while
  // "gb", an empty code, no code and countries without a store of their own end at the US store.
  const QList<CountryCase> cases{
      {"IT", Store::italy},        {"DE", Store::germany},       {"FR", Store::france},
      {"ES", Store::spain},        {"US", Store::unitedStates},  {"NL", Store::netherlands},
      {"PL", Store::poland},       {"GB", Store::unitedKingdom}, {"UK", Store::unitedKingdom},
      {"SE", Store::sweden},       {"gb", Store::unitedStates},  {"CA", Store::unitedStates},
      {"MX", Store::unitedStates}, {"", Store::unitedStates},    {std::nullopt, Store::unitedStates},
  };
  for (const CountryCase& c : cases) {
    EXPECT_EQ(AmazonBooksUrlBuilder::storeForCountry(c.country), c.store)
        << c.country.value_or("none").toStdString();
  }
}

TEST(AmazonBooksUrlBuilderTest, ChoosesTheStoreByTheDevicesLocaleName) {
  // The language alone decides for German or Dutch, so de_AT and nl_BE find a store. Spanish and
  // French need their home country, so es_MX and fr_CA go to the US store. Catalan counts as
  // Spain.
  const QList<LocaleCase> cases{
      {"ca_ES", Store::spain},         {"es_ES", Store::spain},        {"es_MX", Store::unitedStates},
      {"fr_FR", Store::france},        {"fr_CA", Store::unitedStates}, {"de_AT", Store::germany},
      {"it_CH", Store::italy},         {"nl_BE", Store::netherlands},  {"pl_PL", Store::poland},
      {"en_GB", Store::unitedKingdom}, {"en_UK", Store::unitedKingdom}, {"sv_SE", Store::sweden},
      {"en_US", Store::unitedStates},  {"pt_BR", Store::unitedStates},
  };
  for (const LocaleCase& c : cases) {
    EXPECT_EQ(AmazonBooksUrlBuilder::storeForLocaleName(c.localeName), c.store)
        << c.localeName.toStdString();
  }
}

// Each store's search: its host and path, the tag first, then the books index and the words.
TEST(AmazonBooksUrlBuilderTest, BuildsEachStoresSearchWithTheEncodedWords) {
  const QString keywords = QStringLiteral("Quit smoking");
  const QString italy = AmazonBooksUrlBuilder::address(Store::italy, keywords);
  // The associate tag sits between the two checked ends and is left out, so the test holds
  // whatever tag is configured.
  EXPECT_TRUE(italy.startsWith("https://www.amazon.it/s?tag=")) << italy.toStdString();
  EXPECT_TRUE(italy.endsWith("&i=stripbooks&k=Quit%20smoking")) << italy.toStdString();
  const QString germany = AmazonBooksUrlBuilder::address(Store::germany, keywords);
  EXPECT_TRUE(germany.startsWith("https://www.amazon.de/gp/search?tag=")) << germany.toStdString();
  EXPECT_TRUE(germany.endsWith("&index=books&keywords=Quit%20smoking")) << germany.toStdString();
  const QString uk = AmazonBooksUrlBuilder::address(Store::unitedKingdom, keywords);
  EXPECT_TRUE(uk.startsWith("https://www.amazon.co.uk/s?tag=")) << uk.toStdString();
  EXPECT_TRUE(uk.endsWith("&index=books&keywords=Quit%20smoking")) << uk.toStdString();
  EXPECT_TRUE(AmazonBooksUrlBuilder::address(Store::unitedStates, keywords)
                  .startsWith("https://www.amazon.com/s?tag="));
  EXPECT_TRUE(AmazonBooksUrlBuilder::address(Store::sweden, keywords)
                  .startsWith("https://www.amazon.se/gp/search?tag="));
  // Characters an address may not hold are escaped; reserved ones stay.
  EXPECT_TRUE(AmazonBooksUrlBuilder::address(Store::spain, QStringLiteral("dejar de fumar ñ&co"))
                  .endsWith("keywords=dejar%20de%20fumar%20%C3%B1&co"));
  // The loop runs from 0 to the last enumerator, so a store added after sweden needs this bound
  // moved to be covered.
  for (int store = 0; store <= static_cast<int>(Store::sweden); ++store) {
    const QUrl url(AmazonBooksUrlBuilder::address(static_cast<Store>(store), keywords));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "https");
    EXPECT_EQ(QUrlQuery(url).queryItems().first().first, "tag");
  }
}

TEST(AmazonBooksUrlBuilderTest, TheLocationChoosesTheStoreAndItsFailureTheLocale) {
  auto location = std::make_shared<FakeLocationInfoRepository>();
  // A Catalan device points to Spain, a store that neither country below leads to, so each result
  // shows whether the location or the locale decided.
  auto device = std::make_shared<DeviceLocale>(QStringLiteral("ca_ES"));
  const AmazonBooksUrlBuilder builder(location, device);
  const auto texts = lookupAppLocalizations(Locale{"en", {}, {}});
  location->country = QStringLiteral("GB");
  EXPECT_TRUE(waitForTask(builder.url(*texts)).startsWith("https://www.amazon.co.uk/s?"));
  // A country without a store is still an answer: Brazil goes to the US store and the device's
  // locale is not consulted.
  location->country = QStringLiteral("BR");
  EXPECT_TRUE(waitForTask(builder.url(*texts)).startsWith("https://www.amazon.com/s?"));
  location->country = std::nullopt;
  const QString offline = waitForTask(builder.url(*texts));
  EXPECT_TRUE(offline.startsWith("https://www.amazon.es/gp/search?")) << offline.toStdString();
  EXPECT_TRUE(offline.endsWith("keywords=Quit%20smoking")) << offline.toStdString();
}
