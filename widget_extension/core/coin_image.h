#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>
#include <optional>

namespace QuitFigures {

// The money figure's icon: an orange-yellow disc with the currency symbol in white, drawn at
// the exact pixel size of its place so the symbol stays sharp, the symbol fitted inside the disc
// whatever its width.
class CoinImage {
 public:
  // Above this many pixels a side a coin is not drawn.
  static constexpr int kMaxPixelSize = 4096;

  // An image of `size` × `size` points at `scale` (its pixels are the size times the scale,
  // rounded); none for a blank symbol or a pixel size below 1 or above kMaxPixelSize.
  static std::optional<QImage> coinImage(const QString& symbol, double size, double scale);
  // The ink of the symbol in the coin font at `pixelSize`: its outline, as drawn.
  static QPainterPath coinTextLine(const QString& symbol, double pixelSize);
  // The horizontal offset of a symbol as a fraction of the coin (the euro sign sits left).
  static double symbolOffset(const QString& symbol);
};

}  // namespace QuitFigures
