#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What a complication shows: the template's kind and its providers, each a simple text (or, for
// the utilitarian small square, a one-piece image named by the app's assets).
struct ComplicationTemplate {
  enum class Kind {
    modularSmallStackText,
    modularLargeColumns,
    utilitarianSmallSquare,
    utilitarianLargeFlat,
    circularSmallStackText,
    utilitarianSmallFlat,
    extraLargeStackText,
  };

  Kind kind = Kind::modularSmallStackText;
  // The texts by row, then by column: a stack's two lines, a flat template's one text, the
  // columns' three rows of two.
  QList<QStringList> rows;
  // The one-piece image, for the utilitarian small square.
  QString imageName;

  bool operator==(const ComplicationTemplate& other) const = default;
};

// One entry of a complication's timeline.
struct ComplicationTimelineEntry {
  QDateTime date;
  ComplicationTemplate complicationTemplate;

  bool operator==(const ComplicationTimelineEntry& other) const = default;
};
