#include "quitter/widgets/stat_icon.h"

#include <gtest/gtest.h>

#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/widgets/currency_coin.h"
#include "testing/common/screen_fixture.h"
#include "testing/qt_printers.h"

namespace {

Quitter statIconQuitter(const std::optional<QString>& currency) {
  return Quitter(QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC), 20, 10, 5.0,
                 currency ? std::optional(QuitterCurrency::fromCurrencyCode(*currency))
                          : std::nullopt);
}

// The home's coin shows the currency picked in the settings at once, not after a restart.
TEST(StatIconTest, TheMoneyCoinFollowsTheStoredCurrency) {
  ScreenFixture app;
  setCurrentQuitter(statIconQuitter("USD"));
  auto* icon = new StatIcon("money", 44);
  app.screen->layout()->addWidget(icon);
  ScreenFixture::settle();
  auto* coin = icon->findChild<CurrencyCoin*>();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->symbol(), QuitterCurrency::fromCurrencyCode("USD").symbol());
  setCurrentQuitter(statIconQuitter("EUR"));
  EXPECT_EQ(coin->symbol(), "€");
  setCurrentQuitter(statIconQuitter("GBP"));
  EXPECT_EQ(coin->symbol(), "£");
  setCurrentQuitter(std::nullopt);
}

}  // namespace
