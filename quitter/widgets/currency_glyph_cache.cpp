#include "quitter/widgets/currency_glyph_cache.h"

#include <QCoro/QCoroFuture>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QtConcurrent>
#include <cmath>

#include "platform/service_registry.h"

struct CurrencyGlyphCache::Pending {
  QFuture<std::optional<CurrencyGlyph>> future;
};

size_t qHash(const CurrencyGlyphKey& key, size_t seed) {
  return qHashMulti(seed, key.fontSize, key.devicePixelRatio, key.symbol,
                    static_cast<int>(key.direction), key.family);
}

std::shared_ptr<CurrencyGlyphCache> CurrencyGlyphCache::instance() {
  return ServiceRegistry::instance().getOrRegister<CurrencyGlyphCache>();
}

std::optional<CurrencyGlyph> CurrencyGlyphCache::glyph(const CurrencyGlyphKey& key) const {
  return m_glyphs.value(key);
}

QCoro::Task<> CurrencyGlyphCache::load(CurrencyGlyphKey key) {
  if (m_glyphs.contains(key)) co_return;
  std::shared_ptr<Pending> pending = m_pending.value(key);
  if (!pending) {
    pending = std::make_shared<Pending>();
    pending->future = QtConcurrent::run([key] {
      try {
        return rasterise(key);
      } catch (...) {
        return std::optional<CurrencyGlyph>();
      }
    });
    m_pending.insert(key, pending);
    ++m_rasterisations;
  }
  const std::optional<CurrencyGlyph> result = co_await pending->future;
  // Whichever waiter resumes first settles the key, so every waiter finds it settled.
  if (!m_glyphs.contains(key)) {
    m_glyphs.insert(key, result);
    m_pending.remove(key);
  }
}

std::optional<CurrencyGlyph> CurrencyGlyphCache::rasterise(const CurrencyGlyphKey& key) {
  const double deviceFontSize = key.fontSize * key.devicePixelRatio;
  if (deviceFontSize <= 0 || key.symbol.isEmpty()) return std::nullopt;
  QFont font;
  if (!key.family.isEmpty()) font.setFamily(key.family);
  font.setWeight(QFont::DemiBold);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(deviceFontSize))));
  const QFontMetricsF metrics(font);
  // One line at line height 1.0: the box is one font size high.
  const double textWidth = metrics.horizontalAdvance(key.symbol);
  const double textHeight = deviceFontSize;
  const int margin = static_cast<int>(std::lround(deviceFontSize / 2));
  QImage image(static_cast<int>(std::ceil(textWidth + 2 * margin)),
               static_cast<int>(std::ceil(textHeight + 2 * margin)),
               QImage::Format_RGBA8888_Premultiplied);
  if (image.isNull()) return std::nullopt;
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setLayoutDirection(key.direction);
    const double baseline =
        margin + (textHeight - (metrics.ascent() + metrics.descent())) / 2 + metrics.ascent();
    painter.drawText(QPointF(margin, baseline), key.symbol);
  }
  int left = image.width(), top = image.height(), right = 0, bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left || bottom <= top) return std::nullopt;
  return CurrencyGlyph{image, QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)),
                       key.devicePixelRatio};
}
