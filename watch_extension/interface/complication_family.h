#pragma once

#include <QList>
#include <QString>

// The watch face's complication families, numbered as the watch's system numbers them.
enum class ComplicationFamily {
  modularSmall = 0,
  modularLarge = 1,
  utilitarianSmall = 2,
  utilitarianLarge = 3,
  circularSmall = 4,
  utilitarianSmallFlat = 6,
  extraLarge = 7,
  graphicCorner = 8,
  graphicBezel = 9,
  graphicCircular = 10,
  graphicRectangular = 11,
  graphicExtraLarge = 12,
};

namespace ComplicationFamilies {
// Every family the watch face knows, in number order.
QList<ComplicationFamily> all();
// The family's name as a file or a person reads it ("modularSmall").
QString name(ComplicationFamily family);
}  // namespace ComplicationFamilies
