#include "quitter/data/quitter_parser.h"

#include <gtest/gtest.h>

namespace {

// The shape of the account's private profile, as far as the parser reads it.
struct Profile {
  std::optional<QDateTime> date;
  std::optional<qint64> perDay;
  std::optional<qint64> perPack;
  std::optional<double> price;
  std::optional<QuitterCurrency> money;
  std::optional<QDateTime> dateLastCigarrete() const { return date; }
  std::optional<qint64> cigarretesDay() const { return perDay; }
  std::optional<qint64> cigarretesPacket() const { return perPack; }
  std::optional<double> pricePacket() const { return price; }
  std::optional<QuitterCurrency> currency() const { return money; }
};

TEST(QuitterParser, NeedsTheFourQuitFields) {
  const QDateTime date(QDate(2020, 1, 1), QTime(8, 0), Qt::UTC);
  const Profile full{date, 10, 20, 4.5, QuitterCurrency::fromCurrencyCode("EUR")};
  EXPECT_EQ(QuitterParser::fromPrivateProfile(full),
            Quitter(date, 20, 10, 4.5, QuitterCurrency::fromCurrencyCode("EUR")));

  Profile noCurrency = full;
  noCurrency.money.reset();
  EXPECT_EQ(QuitterParser::fromPrivateProfile(noCurrency), Quitter(date, 20, 10, 4.5, std::nullopt));

  // Values are taken as they come: the correction happens when the record is saved.
  Profile zeros = full;
  zeros.perDay = 0;
  zeros.price = -1.0;
  EXPECT_EQ(QuitterParser::fromPrivateProfile(zeros)->cigarettesPerDay(), 0);
  EXPECT_EQ(QuitterParser::fromPrivateProfile(zeros)->packPrice(), -1.0);

  for (auto drop : {+[](Profile& p) { p.date.reset(); }, +[](Profile& p) { p.perDay.reset(); },
                    +[](Profile& p) { p.perPack.reset(); }, +[](Profile& p) { p.price.reset(); }}) {
    Profile partial = full;
    drop(partial);
    EXPECT_FALSE(QuitterParser::fromPrivateProfile(partial).has_value());
  }
}

}  // namespace
