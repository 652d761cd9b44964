/*
 * Checks the built-in country list as data: its exact order, that each row can be used to reach
 * help, and that the Dutch form follows the argument. The last test runs the same rows through
 * nativeCountryNameFor, so a country added to the list needs a native name distinct from the
 * others.
 */
#include "quitter/usecase/cravings/quitlines/quitlines_database.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "quitter/usecase/cravings/quitlines/native_country_names.h"

namespace {

using Quitlines::Service;

QStringList quitlineCodes(const QList<Service>& services) {
  QStringList codes;
  for (const Service& service : services) codes << service.countryCode;
  return codes;
}

TEST(QuitlinesDatabaseTest, HoldsTheSixtyOneCountriesInTheirFixedOrder) {
  const QList<Service> services = QuitlinesDatabase::services(std::nullopt);
  // The pieces join into one string before the split, so the space ending a piece matters: without
  // it "KG" and "LV" would become the single entry "KGLV".
  const QStringList expected =
      QString("ZA BR CA CR EC MX US JO SA AT AZ BY BE BG HR CZ DK EE FI FR GE DE HU IS IE IT KG "
              "LV LU MT NL NO PL MD RO RU SK SI SE CH TR TM UA GB IN ID TH AU BN CN HK FJ JP MY "
              "NZ PH KR SG TO VN ES")
          .split(' ');
  EXPECT_EQ(quitlineCodes(services), expected);
}

TEST(QuitlinesDatabaseTest, EveryRowOffersAWayToReachHelpAndOnlySecureAddresses) {
  static const QRegularExpression dialable("^\\+?[0-9][0-9 -]*$");
  for (const Service& service : QuitlinesDatabase::services(std::nullopt)) {
    // Names the country in a failure message, since the loop checks all rows.
    SCOPED_TRACE(service.countryCode.toStdString());
    EXPECT_FALSE(service.phoneNumbers.isEmpty() && service.websites.isEmpty());
    EXPECT_FALSE(service.flag.isEmpty());
    for (const auto& phone : service.phoneNumbers) {
      EXPECT_TRUE(dialable.match(phone.number).hasMatch()) << phone.number.toStdString();
    }
    for (const auto& site : service.websites) {
      const QUrl url(site.address);
      EXPECT_EQ(url.scheme(), "https") << site.address.toStdString();
      EXPECT_FALSE(url.host().isEmpty());
    }
  }
}

TEST(QuitlinesDatabaseTest, TheDutchCallBackFormIsThereOnlyWhenOffered) {
  const auto netherlands = [](const QList<Service>& services) {
    for (const Service& service : services) {
      if (service.countryCode == "NL") return service;
    }
    // Without an NL row the first check below would still pass, but ASSERT_TRUE would then fail.
    return Service{};
  };
  EXPECT_FALSE(netherlands(QuitlinesDatabase::services(std::nullopt)).customService);
  Quitlines::CustomService callBack;
  callBack.identifier = "ssb";
  callBack.name = "StopBewust";
  const Service offered = netherlands(QuitlinesDatabase::services(callBack));
  ASSERT_TRUE(offered.customService);
  EXPECT_EQ(offered.customService->identifier, "ssb");
}

TEST(NativeCountryNamesTest, NamesEachCountryInItsOwnLanguageAndFallsBackToEnglish) {
  QSet<QString> names;
  for (const Service& service : QuitlinesDatabase::services(std::nullopt)) {
    names.insert(nativeCountryNameFor(service));
  }
  // A set drops duplicates, so two countries sharing a name would give 60.
  EXPECT_EQ(names.size(), 61);
  Service brazil;
  brazil.countryCode = "BR";
  brazil.englishName = "Brazil";
  EXPECT_EQ(nativeCountryNameFor(brazil), "Brasil");
  Service unknown;
  // Argentina has no row in the database, which makes it a fit case for the fallback.
  unknown.countryCode = "AR";
  unknown.englishName = "Argentina";
  EXPECT_EQ(nativeCountryNameFor(unknown), "Argentina");
}

}  // namespace
