#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "quitter/data/quitter_currency.h"
#include "quitter/widgets/currency_glyph_cache.h"

// A round coin with the currency's symbol, drawn from the rasterised glyph cache; the text itself
// stands in until the glyph is ready. Hidden from accessibility.
class CurrencyCoin : public QWidget {
  Q_OBJECT
 public:
  CurrencyCoin(std::optional<QuitterCurrency> currency, double size, QColor color,
               QWidget* parent = nullptr);

  // Starts rasterising the symbol of a 110-wide coin as `context` would draw it.
  static void precache(QWidget* context, const std::optional<QuitterCurrency>& currency);

  // The currency's symbol; without one the app locale's currency symbol, "$" when that fails.
  static QString symbolFor(const std::optional<QuitterCurrency>& currency);
  // The share of the coin's width the symbol moves right of centre ("€": -0.015).
  static double nudgeFor(const QString& symbol);
  // Where a glyph of `glyph` lands in a coin of `coin` (logical pixels).
  static QRectF glyphTarget(const CurrencyGlyph& glyph, const QSizeF& coin, double nudge);

  QString symbol() const { return m_symbol; }
  // Another currency (the person picked one): the coin shows its symbol from now on.
  void setCurrency(const std::optional<QuitterCurrency>& currency);
  // The key this coin draws with in its current place.
  CurrencyGlyphKey glyphKey() const;
  // True once the glyph is drawn instead of the text.
  bool drawsGlyph() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ensureGlyph();

  QString m_symbol;
  double m_size;
  QColor m_color;
};
