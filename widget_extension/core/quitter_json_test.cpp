/*
 * Pins down which JSON texts decode to a Quitter and which give none, then checks that a record
 * survives encoding. record() builds a text from raw number spellings, so a case controls the
 * exact digits the decoder sees, while sampleQuitter() and withEuro() build the value to compare
 * with. One table runs its texts through decode() and compares whole optionals, so a refused
 * record and a wrong value both show. The two other tests pass the bytes of encode() back to
 * decode(), one with a currency and one without.
 */
#include "widget_extension/core/quitter_json.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace QuitFigures {
namespace {

const QString kQuitDate = QStringLiteral("2020-10-10T12:24:42.000Z");

// The defaults equal what record("5", "5", "5.0") describes, so a case names just the values it
// changes.
Quitter sampleQuitter(qint64 perDay = 5, qint64 perPack = 5, double price = 5.0) {
  return Quitter{kQuitDate, perDay, perPack, price, std::nullopt};
}

// The record's members around `rest` (a tail of members, each starting with a comma).
QByteArray record(const QByteArray& perDay, const QByteArray& perPack, const QByteArray& price,
                  const QByteArray& rest = {}) {
  // The numbers are spliced in as raw bytes rather than formatted from numeric values, so
  // spellings such as 20.0, 2E+1 or 1e400 reach the decoder untouched.
  return R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerDay":)" + perDay +
         R"(,"cigarettesPerPack":)" + perPack + R"(,"packPrice":)" + price + rest + "}";
}

// Nine members, of which a Currency keeps five; the code, the decimal digits and the two
// separators must be skipped without failing the record.
const QByteArray kPhoneEuro =
    R"({"code":"EUR","name":"Euro","namePlural":"euros","symbol":"€","decimal_digits":2,)"
    R"("decimal_separator":",","thousands_separator":".","symbol_on_left":false,)"
    R"("space_between_amount_and_symbol":true})";
// The five values of kPhoneEuro that survive decoding, in the field order of Currency; the last
// two are the symbol's side and the space.
const Currency kEuro{"Euro", "euros", "€", false, true};

// An empty `expected` means the whole record must be refused, not that one field is missing.
struct DecodeCase {
  const char* name;
  QByteArray json;
  std::optional<Quitter> expected;
};

Quitter withEuro(Quitter quitter) {
  quitter.currency = kEuro;
  return quitter;
}

TEST(QuitterJsonTest, DecodesStrictlyAndFailsTheWholeRecordOnAnyViolation) {
  // Counts must be judged by their written digits, since a double blurs the edges of 64 bits.
  // 9223372036854775807.0 rounds to 2^63 as a double, which is out of range, yet it must give the
  // largest count; -9223372036854775808.5 rounds to the smallest count, yet its fraction must fail
  // it. Likewise 1e-400 would turn into 0 and pass. Exponents are applied before the check: 1.5e1
  // is 15, while 1.25e1 is 12.5 and fails. When a member is written twice the last one counts, so
  // 20.5 followed by 7 gives 7.
  const DecodeCase cases[] = {
      {"no currency member", record("5", "5", "5.0"), sampleQuitter()},
      {"currency null", record("5", "5", "5.0", R"(,"currency":null)"), sampleQuitter()},
      {"currency as a bare code", record("5", "5", "5.0", R"(,"currency":"EUR")"), std::nullopt},
      {"the phone's nine currency members", record("5", "5", "5.0", ",\"currency\":" + kPhoneEuro),
       withEuro(sampleQuitter())},
      {"currency without namePlural",
       record("5", "5", "5.0",
              R"(,"currency":{"name":"Euro","symbol":"€","symbol_on_left":false,)"
              R"("space_between_amount_and_symbol":true})"),
       std::nullopt},
      {"symbol_on_left as 1",
       record("5", "5", "5.0",
              R"(,"currency":{"name":"Euro","namePlural":"euros","symbol":"€","symbol_on_left":1,)"
              R"("space_between_amount_and_symbol":true})"),
       std::nullopt},
      {"a null currency member",
       record("5", "5", "5.0",
              R"(,"currency":{"name":"Euro","namePlural":null,"symbol":"€","symbol_on_left":false,)"
              R"("space_between_amount_and_symbol":true})"),
       std::nullopt},
      {"count 20.0", record("20.0", "5", "5.0"), sampleQuitter(20)},
      {"count 20.5", record("20.5", "5", "5.0"), std::nullopt},
      {"count as text", record("\"20\"", "5", "5.0"), std::nullopt},
      {"price 5 as an integer", record("5", "5", "5"), sampleQuitter()},
      {"negative and zero values pass", record("-3", "0", "-2.5"), sampleQuitter(-3, 0, -2.5)},
      {"largest count", record("9223372036854775807", "5", "5.0"),
       sampleQuitter(9223372036854775807LL)},
      {"count past the 64-bit range", record("9223372036854775808", "5", "5.0"), std::nullopt},
      {"smallest count", record("-9223372036854775808", "5", "5.0"),
       sampleQuitter(std::numeric_limits<qint64>::min())},
      {"smallest count as a double", record("-9223372036854775808.0", "5", "5.0"),
       sampleQuitter(std::numeric_limits<qint64>::min())},
      {"2^63 as a double", record("9223372036854775808.0", "5", "5.0"), std::nullopt},
      {"one below the smallest count", record("-9223372036854775809", "5", "5.0"), std::nullopt},
      {"one below the smallest count as a double", record("-9223372036854775809.0", "5", "5.0"),
       std::nullopt},
      {"half below the smallest count", record("-9223372036854775808.5", "5", "5.0"),
       std::nullopt},
      {"largest count as a double", record("9223372036854775807.0", "5", "5.0"),
       sampleQuitter(9223372036854775807LL)},
      {"count with an exponent", record("1.5e1", "2E+1", "5.0"), sampleQuitter(15, 20)},
      {"count with a fraction left by its exponent", record("1.25e1", "5", "5.0"), std::nullopt},
      {"count of a tiny fraction", record("1e-400", "5", "5.0"), std::nullopt},
      {"count of a far exponent", record("1e99999999999999999999", "5", "5.0"), std::nullopt},
      {"zero with a far exponent", record("-0.0e99999999999999999999", "5", "5.0"),
       sampleQuitter(0)},
      {"a count written twice, the last whole",
       R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerDay":20.5,"cigarettesPerDay":7,)"
       R"("cigarettesPerPack":5,"packPrice":5.0})",
       sampleQuitter(7)},
      {"a nested count leaves the record's alone",
       record("2.0", "5", "5.0", R"(,"extra":{"cigarettesPerDay":2.5})"), sampleQuitter(2)},
      {"huge count as a double", record("1e300", "5", "5.0"), std::nullopt},
      {"price beyond a double", record("5", "5", "1e400"), std::nullopt},
      {"count beyond a double", record("1e400", "5", "5.0"), std::nullopt},
      {"price missing",
       R"({"quitDate":"2020-10-10T12:24:42.000Z","cigarettesPerDay":5,"cigarettesPerPack":5})",
       std::nullopt},
      {"price null", record("5", "5", "null"), std::nullopt},
      {"quit date not a string",
       R"({"quitDate":1602332682000,"cigarettesPerDay":5,"cigarettesPerPack":5,"packPrice":5.0})",
       std::nullopt},
      {"quit date in another form decodes",
       R"({"quitDate":"yesterday","cigarettesPerDay":5,"cigarettesPerPack":5,"packPrice":5.0})",
       Quitter{"yesterday", 5, 5, 5.0, std::nullopt}},
      {"unknown members ignored", record("5", "5", "5.0", R"(,"extra":[1,{"a":2}])"),
       sampleQuitter()},
      {"an array", "[1,2]", std::nullopt},
      {"not JSON", "{\"quitDate\":", std::nullopt},
      {"empty", "", std::nullopt},
  };
  for (const DecodeCase& test : cases) {
    // The name tells the cases apart, because a failure would otherwise point at this one line for
    // the whole table.
    EXPECT_EQ(QuitterJson::decode(test.json), test.expected) << test.name;
  }
}

TEST(QuitterJsonTest, ReencodingKeepsTheFiveCurrencyMembersAndTheValues) {
  const auto decoded = QuitterJson::decode(record("5", "5", "5.0", ",\"currency\":" + kPhoneEuro));
  // Stops the test here when decoding fails, as the next line dereferences the optional.
  ASSERT_TRUE(decoded);
  const QByteArray encoded = QuitterJson::encode(*decoded);
  const QJsonObject json = QJsonDocument::fromJson(encoded).object();
  // QJsonObject returns its keys sorted, so these lists are alphabetical and say nothing about the
  // order encode() writes. Comparing complete lists also catches a member too many, such as
  // decimal_digits carried over from the phone.
  EXPECT_EQ(json.keys(), (QStringList{"cigarettesPerDay", "cigarettesPerPack", "currency",
                                      "packPrice", "quitDate"}));
  EXPECT_EQ(json["currency"].toObject().keys(),
            (QStringList{"name", "namePlural", "space_between_amount_and_symbol", "symbol",
                         "symbol_on_left"}));
  // The key lists do not show that the values came through, so the bytes are decoded again and
  // compared with the first result.
  EXPECT_EQ(QuitterJson::decode(encoded), decoded);
}

TEST(QuitterJsonTest, EncodingWithoutCurrencyWritesNoCurrencyAndKeepsExtremeCounts) {
  // The counts sit at both ends of the 64-bit range; the largest would become 2^63 if it passed
  // through a double, and decode() refuses that. 0.1 has no exact binary form, so the price
  // matches only when enough digits are written to read back the same double.
  const Quitter quitter{kQuitDate, std::numeric_limits<qint64>::max(),
                        std::numeric_limits<qint64>::min(), 0.1, std::nullopt};
  const QByteArray encoded = QuitterJson::encode(quitter);
  // Searches the raw bytes, so a "currency":null member fails here too, although decode() would
  // accept it.
  EXPECT_FALSE(encoded.contains("currency"));
  EXPECT_EQ(QuitterJson::decode(encoded), quitter);
}

}  // namespace
}  // namespace QuitFigures
