#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

// The glyph runs of `text` laid out on one line in `font`: which fonts draw it, after fallbacks
// and ligatures.
inline QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  return layout.glyphRuns();
}

// How much ink `text` leaves, drawn in black in `font` centred on a transparent `size`: the sum
// of the pixels' alpha (a heavier weight leaves more, an empty glyph none).
inline qint64 inkOf(const QString& text, const QFont& font, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  painter.end();
  qint64 ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ink += qAlpha(line[x]);
  }
  return ink;
}
