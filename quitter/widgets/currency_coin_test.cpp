#include "quitter/widgets/currency_coin.h"

#include <gtest/gtest.h>

#include "quitter/widgets/currency_glyph_cache.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

QuitterCurrency coinCurrency(const QString& code) { return QuitterCurrency::fromCurrencyCode(code); }

TEST(CurrencyCoinTest, TheEuroSitsOneAndAHalfPercentLeftOfCentreOthersCentred) {
  const QSizeF coin(100, 100);
  for (const QString code : {"EUR", "USD", "GBP"}) {
    const QString symbol = CurrencyCoin::symbolFor(coinCurrency(code));
    const CurrencyGlyphKey key{60, 1.0, symbol, Qt::LeftToRight};
    const std::optional<CurrencyGlyph> glyph = CurrencyGlyphCache::rasterise(key);
    ASSERT_TRUE(glyph) << code.toStdString();
    const QRectF target = CurrencyCoin::glyphTarget(*glyph, coin, CurrencyCoin::nudgeFor(symbol));
    EXPECT_NEAR(target.center().x(), code == "EUR" ? 48.5 : 50.0, 1e-9) << code.toStdString();
    EXPECT_NEAR(target.center().y(), 50.0, 1e-9);
    // The ink stays inside the coin's safe area.
    EXPECT_LE(target.width(), 62.0 + 1e-9);
    EXPECT_LE(target.height(), 58.0 + 1e-9);
  }
}

TEST(CurrencyCoinTest, TheInkRectangleHoldsEveryDrawnPixelAndNothingMore) {
  const CurrencyGlyphKey key{40, 2.0, "$", Qt::LeftToRight};
  const std::optional<CurrencyGlyph> glyph = CurrencyGlyphCache::rasterise(key);
  ASSERT_TRUE(glyph);
  EXPECT_EQ(glyph->devicePixelRatio, 2.0);
  const QImage& image = glyph->image;
  const QRect ink = glyph->ink;
  // Margins of half the device font size (40) around the text.
  EXPECT_GE(ink.left(), 1);
  EXPECT_GE(ink.top(), 1);
  auto columnHasInk = [&](int x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qAlpha(image.pixel(x, y)) > 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(columnHasInk(ink.left()));
  EXPECT_TRUE(columnHasInk(ink.right()));
  EXPECT_FALSE(columnHasInk(ink.left() - 1));
  EXPECT_FALSE(columnHasInk(ink.right() + 1));
}

TEST(CurrencyCoinTest, TwoCoinsOfOneKeyStartOneRasterisation) {
  ScreenFixture app;
  auto* first = new CurrencyCoin(coinCurrency("USD"), 44, Qt::yellow, app.screen);
  auto* second = new CurrencyCoin(coinCurrency("USD"), 44, Qt::yellow, app.screen);
  app.screen->layout()->addWidget(first);
  app.screen->layout()->addWidget(second);
  ScreenFixture::settle();
  auto cache = CurrencyGlyphCache::instance();
  waitForTask(cache->load(first->glyphKey()));
  EXPECT_TRUE(first->drawsGlyph());
  EXPECT_TRUE(second->drawsGlyph());
  EXPECT_EQ(cache->rasterisations(), 1);
  // Joining while it runs, and asking again once done, start nothing new.
  const CurrencyGlyphKey other{20, 1.0, "€", Qt::LeftToRight};
  auto joining = cache->load(other);
  waitForTask(cache->load(other));
  waitForTask(std::move(joining));
  waitForTask(cache->load(other));
  EXPECT_EQ(cache->rasterisations(), 2);
}

TEST(CurrencyCoinTest, ASymbolWithoutInkIsCachedAsFailedAndDrawnAsText) {
  ScreenFixture app;
  const std::optional<QuitterCurrency> blank = QuitterCurrency(
      "XXX", "Blank", "Blanks", " ", 2, ".", ",", true, false);
  auto* coin = new CurrencyCoin(blank, 44, Qt::yellow, app.screen);
  app.screen->layout()->addWidget(coin);
  ScreenFixture::settle();
  auto cache = CurrencyGlyphCache::instance();
  waitForTask(cache->load(coin->glyphKey()));
  EXPECT_TRUE(cache->contains(coin->glyphKey()));
  EXPECT_FALSE(coin->drawsGlyph());
  coin->repaint();
  waitForTask(cache->load(coin->glyphKey()));
  EXPECT_EQ(cache->rasterisations(), 1) << "a failed key is never tried again";
}

TEST(CurrencyCoinTest, PrecachingSettlesTheGlyphOfTheLargeCoinAfterItsCallerHasGoneOn) {
  ScreenFixture app;
  // Never shown, so it starts no rasterisation of its own.
  auto* coin = new CurrencyCoin(coinCurrency("GBP"), 110, Qt::yellow, app.screen);
  auto cache = CurrencyGlyphCache::instance();
  ASSERT_FALSE(cache->contains(coin->glyphKey()));
  CurrencyCoin::precache(app.screen, coinCurrency("GBP"));
  waitForTask(cache->load(coin->glyphKey()));
  EXPECT_TRUE(cache->contains(coin->glyphKey()));
  EXPECT_EQ(cache->rasterisations(), 1) << "the coin joined the precaching";
}

TEST(CurrencyCoinTest, TheKeyCarriesTheLanguagesFamilySoAGlyphIsNotReusedAcrossIt) {
  AppLanguageServices language;
  ScreenFixture app;
  auto* coin = new CurrencyCoin(coinCurrency("EUR"), 44, Qt::yellow, app.screen);
  language.setAppLanguage(QString("en"));
  const CurrencyGlyphKey english = coin->glyphKey();
  EXPECT_EQ(english.family, "Poppins");
  // Greek is drawn without the brand family.
  language.setAppLanguage(QString("el"));
  const CurrencyGlyphKey greek = coin->glyphKey();
  EXPECT_NE(greek.family, "Poppins");
  EXPECT_FALSE(greek.family.isEmpty());
  auto cache = CurrencyGlyphCache::instance();
  waitForTask(cache->load(english));
  waitForTask(cache->load(greek));
  EXPECT_EQ(cache->rasterisations(), 2);
}

TEST(CurrencyCoinTest, WithoutACurrencyTheAppLocalesSymbolIsUsed) {
  EXPECT_EQ(CurrencyCoin::symbolFor(coinCurrency("JPY")), coinCurrency("JPY").symbol());
}

}  // namespace
