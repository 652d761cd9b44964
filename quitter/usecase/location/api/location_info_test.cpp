#include "quitter/usecase/location/api/location_info.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <stdexcept>

namespace {

QJsonObject locationJson(const char* text) {
  return QJsonDocument::fromJson(QByteArray(text)).object();
}

TEST(LocationInfoTest, ReadsEveryFieldAndWritesTheSameSevenKeys) {
  const QJsonObject json = locationJson(
      R"({"continent":"Europe","country":"NL","region":"Utrecht","regionCode":"UT",)"
      R"("city":"Utrecht","currency":"EUR","timezone":"Europe/Amsterdam"})");
  const LocationInfo info = LocationInfo::fromJson(json);
  EXPECT_EQ(info.country, "NL");
  EXPECT_EQ(info.regionCode, "UT");
  EXPECT_EQ(info.timezone, "Europe/Amsterdam");
  EXPECT_EQ(info.toJson(), json);
}

TEST(LocationInfoTest, AReplyWithOnlyTheCountryLeavesTheRestAbsentAndWritesThemAsNull) {
  const LocationInfo info = LocationInfo::fromJson(locationJson(R"({"country":"US"})"));
  EXPECT_EQ(info.country, "US");
  EXPECT_FALSE(info.continent);
  EXPECT_FALSE(info.currency);
  const QJsonObject written = info.toJson();
  EXPECT_EQ(written.keys(), (QStringList{"city", "continent", "country", "currency", "region",
                                         "regionCode", "timezone"}));
  EXPECT_TRUE(written.value("region").isNull());
  EXPECT_TRUE(written.value("timezone").isNull());
}

TEST(LocationInfoTest, NullOptionalKeysAreAbsent) {
  const LocationInfo info =
      LocationInfo::fromJson(locationJson(R"({"country":"BE","city":null,"currency":"EUR"})"));
  EXPECT_FALSE(info.city);
  EXPECT_EQ(info.currency, "EUR");
}

TEST(LocationInfoTest, FailsWithoutACountryText) {
  for (const char* text : {R"({})", R"({"country":null})", R"({"country":31,"city":"Delft"})"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(LocationInfo::fromJson(locationJson(text)), std::invalid_argument);
  }
}

}  // namespace
