#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <Qt>
#include <memory>
#include <optional>

// One distinct drawing of a coin's symbol.
struct CurrencyGlyphKey {
  double fontSize = 0;
  double devicePixelRatio = 1.0;
  QString symbol;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  // Chosen where the key is made: the rasterising worker reads no app state. Empty: the default.
  QString family;

  bool operator==(const CurrencyGlyphKey& other) const = default;
};

size_t qHash(const CurrencyGlyphKey& key, size_t seed = 0);

// A symbol rasterised once: the image, where its ink is (device pixels) and the ratio it was
// made for.
struct CurrencyGlyph {
  QImage image;
  QRect ink;
  double devicePixelRatio = 1.0;
};

// The coins' rasterised symbols of one worker (a registry singleton): each key is rasterised
// once; a key that rendered no ink is remembered as failed and never tried again.
class CurrencyGlyphCache {
 public:
  // The registry's cache, registered on first use.
  static std::shared_ptr<CurrencyGlyphCache> instance();

  // Whether the key has been settled (glyph or failure).
  bool contains(const CurrencyGlyphKey& key) const { return m_glyphs.contains(key); }
  // The glyph of a settled key; none while loading or when it failed.
  std::optional<CurrencyGlyph> glyph(const CurrencyGlyphKey& key) const;
  // Starts (or joins) the rasterisation of the key; completes once it is settled. The key is a
  // copy: a caller may start it and go on, and the key is read again after the wait.
  QCoro::Task<> load(CurrencyGlyphKey key);

  // How many rasterisations were started (a measure for tests and diagnostics).
  int rasterisations() const { return m_rasterisations; }

  // Lays the symbol out in the coin's style and finds its ink; none when nothing is drawn.
  static std::optional<CurrencyGlyph> rasterise(const CurrencyGlyphKey& key);

 private:
  struct Pending;
  QHash<CurrencyGlyphKey, std::optional<CurrencyGlyph>> m_glyphs;
  QHash<CurrencyGlyphKey, std::shared_ptr<Pending>> m_pending;
  int m_rasterisations = 0;
};
