#include "quitter/widgets/currency_coin.h"

#include <QPainter>
#include <QPointer>
#include <cmath>
#include <unicode/locid.h>
#include <unicode/ucurr.h>

#include "common/fonts/fonts.h"
#include "common/infrastructure/locale/current_locale.h"
#include "platform/detached_task.h"

namespace {

constexpr double kCoinPrecacheSize = 110;
constexpr double kCoinFontShare = 0.6;

QString coinFontFamily() { return Fonts::poppins().value_or(QFont().family()); }

QFont coinSymbolFont(double pixelSize) {
  QFont font(coinFontFamily());
  font.setWeight(QFont::DemiBold);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  return font;
}

CurrencyGlyphKey coinKeyFor(const QWidget* place, double size, const QString& symbol) {
  return {size * kCoinFontShare, place ? place->devicePixelRatioF() : 1.0, symbol,
          place ? place->layoutDirection() : Qt::LeftToRight, coinFontFamily()};
}

// The symbol of the app locale's usual currency, as a simple currency format writes it.
std::optional<QString> appLocaleCurrencySymbol() {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale(CurrentLocale().getAppLocaleCode().toUtf8().constData());
  locale.addLikelySubtags(status);
  if (U_FAILURE(status)) return std::nullopt;
  UChar code[4] = {};
  ucurr_forLocale(locale.getName(), code, 4, &status);
  if (U_FAILURE(status) || code[0] == 0) return std::nullopt;
  int32_t length = 0;
  const UChar* name =
      ucurr_getName(code, locale.getName(), UCURR_NARROW_SYMBOL_NAME, nullptr, &length, &status);
  if (U_FAILURE(status) || !name || length == 0) return std::nullopt;
  return QString::fromUtf16(name, length);
}

}  // namespace

CurrencyCoin::CurrencyCoin(std::optional<QuitterCurrency> currency, double size, QColor color,
                           QWidget* parent)
    : QWidget(parent), m_symbol(symbolFor(currency)), m_size(size), m_color(std::move(color)) {
  setObjectName("currency_coin");
  setFixedSize(sizeHint());
  setAttribute(Qt::WA_TranslucentBackground);
}

void CurrencyCoin::precache(QWidget* context, const std::optional<QuitterCurrency>& currency) {
  const CurrencyGlyphKey key = coinKeyFor(context, kCoinPrecacheSize, symbolFor(currency));
  const std::shared_ptr<CurrencyGlyphCache> cache = CurrencyGlyphCache::instance();
  runDetached(cache, cache->load(key), "CurrencyCoin.precache");
}

QString CurrencyCoin::symbolFor(const std::optional<QuitterCurrency>& currency) {
  if (currency) return currency->symbol();
  try {
    return appLocaleCurrencySymbol().value_or("$");
  } catch (const std::exception&) {
    return "$";
  }
}

double CurrencyCoin::nudgeFor(const QString& symbol) {
  return symbol == QStringLiteral("€") ? -0.015 : 0.0;
}

QRectF CurrencyCoin::glyphTarget(const CurrencyGlyph& glyph, const QSizeF& coin, double nudge) {
  const double w = glyph.ink.width() / glyph.devicePixelRatio;
  const double h = glyph.ink.height() / glyph.devicePixelRatio;
  const double diagonal = std::sqrt(w * w + h * h);
  const double scale = std::min({1.0, 0.62 * coin.width() / w, 0.58 * coin.height() / h,
                                 0.7 * coin.width() / diagonal});
  const QPointF centre(coin.width() / 2 + nudge * coin.width(), coin.height() / 2);
  const QSizeF target(w * scale, h * scale);
  return QRectF(centre - QPointF(target.width() / 2, target.height() / 2), target);
}

void CurrencyCoin::setCurrency(const std::optional<QuitterCurrency>& currency) {
  const QString symbol = symbolFor(currency);
  if (symbol == m_symbol) return;
  m_symbol = symbol;
  if (isVisible()) ensureGlyph();
  update();
}

CurrencyGlyphKey CurrencyCoin::glyphKey() const { return coinKeyFor(this, m_size, m_symbol); }

bool CurrencyCoin::drawsGlyph() const {
  return CurrencyGlyphCache::instance()->glyph(glyphKey()).has_value();
}

QSize CurrencyCoin::sizeHint() const {
  const int side = static_cast<int>(std::ceil(m_size));
  return {side, side};
}

void CurrencyCoin::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  ensureGlyph();
}

void CurrencyCoin::ensureGlyph() {
  auto cache = CurrencyGlyphCache::instance();
  const CurrencyGlyphKey key = glyphKey();
  if (cache->contains(key)) return;
  runDetached(
      [](std::shared_ptr<CurrencyGlyphCache> glyphs, CurrencyGlyphKey wanted,
         QPointer<CurrencyCoin> coin) -> QCoro::Task<> {
        co_await glyphs->load(wanted);
        if (coin) coin->update();
      }(cache, key, QPointer<CurrencyCoin>(this)),
      "CurrencyCoin.load");
}

void CurrencyCoin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QSizeF coin(m_size, m_size);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_color);
  painter.drawEllipse(QRectF(QPointF(0, 0), coin));
  const CurrencyGlyphKey key = glyphKey();
  auto cache = CurrencyGlyphCache::instance();
  if (!cache->contains(key)) ensureGlyph();
  if (const std::optional<CurrencyGlyph> glyph = cache->glyph(key)) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(glyphTarget(*glyph, coin, nudgeFor(m_symbol)), glyph->image, glyph->ink);
    return;
  }
  // Until the glyph is ready (or when it failed): the text, scaled down to its box.
  const double fontSize = m_size * kCoinFontShare;
  const QFont font = coinSymbolFont(fontSize);
  const QFontMetricsF metrics(font);
  const double width = metrics.horizontalAdvance(m_symbol);
  const QSizeF box(m_size * 0.74, m_size * kCoinFontShare);
  const double scale = std::min({1.0, width > 0 ? box.width() / width : 1.0,
                                 box.height() / std::max(1.0, fontSize)});
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.translate(coin.width() / 2, coin.height() / 2);
  painter.scale(scale, scale);
  painter.drawText(QRectF(-width / 2 - 1, -fontSize, width + 2, 2 * fontSize), Qt::AlignCenter,
                   m_symbol);
}

#include "moc_currency_coin.cpp"
