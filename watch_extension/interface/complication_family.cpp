/*
 * Lists the complication families and gives each a text name. Both functions spell the families
 * out by hand, so one added to the enumeration has to be added to the list and to the switch as
 * well.
 */
#include "watch_extension/interface/complication_family.h"

QList<ComplicationFamily> ComplicationFamilies::all() {
  // Twelve families numbered 0 to 12; the number 5 is left out because no enumerator has it.
  return {ComplicationFamily::modularSmall,         ComplicationFamily::modularLarge,
          ComplicationFamily::utilitarianSmall,     ComplicationFamily::utilitarianLarge,
          ComplicationFamily::circularSmall,        ComplicationFamily::utilitarianSmallFlat,
          ComplicationFamily::extraLarge,           ComplicationFamily::graphicCorner,
          ComplicationFamily::graphicBezel,         ComplicationFamily::graphicCircular,
          ComplicationFamily::graphicRectangular,   ComplicationFamily::graphicExtraLarge};
}

QString ComplicationFamilies::name(ComplicationFamily family) {
  // Without a default branch, a compiler with switch warnings turned on can point out a family
  // that has no name here.
  switch (family) {
    case ComplicationFamily::modularSmall:
      return QStringLiteral("modularSmall");
    case ComplicationFamily::modularLarge:
      return QStringLiteral("modularLarge");
    case ComplicationFamily::utilitarianSmall:
      return QStringLiteral("utilitarianSmall");
    case ComplicationFamily::utilitarianLarge:
      return QStringLiteral("utilitarianLarge");
    case ComplicationFamily::circularSmall:
      return QStringLiteral("circularSmall");
    case ComplicationFamily::utilitarianSmallFlat:
      return QStringLiteral("utilitarianSmallFlat");
    case ComplicationFamily::extraLarge:
      return QStringLiteral("extraLarge");
    case ComplicationFamily::graphicCorner:
      return QStringLiteral("graphicCorner");
    case ComplicationFamily::graphicBezel:
      return QStringLiteral("graphicBezel");
    case ComplicationFamily::graphicCircular:
      return QStringLiteral("graphicCircular");
    case ComplicationFamily::graphicRectangular:
      return QStringLiteral("graphicRectangular");
    case ComplicationFamily::graphicExtraLarge:
      return QStringLiteral("graphicExtraLarge");
  }
  // Reached only by a value cast from a number without an enumerator: 5 gives "family5".
  return QStringLiteral("family%1").arg(static_cast<int>(family));
}
