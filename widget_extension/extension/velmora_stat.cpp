/*
 * Translates a stat into its raw value, its figure in the view model and its image name, and a raw
 * value back into a stat. The way back searches all() using rawValue, so the names are spelled in
 * one place. A new stat needs a case in each of the three switches and an entry in all().
 */
#include "widget_extension/extension/velmora_stat.h"

QList<VelmoraStat> VelmoraStats::all() {
  // Written out by hand: a stat missing here would not be found by fromRawValue, even with a raw
  // value of its own.
  return {VelmoraStat::cigsAvoided, VelmoraStat::timeWonBack, VelmoraStat::moneySaved,
          VelmoraStat::daysWithoutSmoking};
}

QString VelmoraStats::rawValue(VelmoraStat stat) {
  switch (stat) {
    case VelmoraStat::cigsAvoided:
      return QStringLiteral("cigsAvoided");
    case VelmoraStat::timeWonBack:
      return QStringLiteral("timeWonBack");
    case VelmoraStat::moneySaved:
      return QStringLiteral("moneySaved");
    case VelmoraStat::daysWithoutSmoking:
      return QStringLiteral("daysWithoutSmoking");
  }
  return {};
}

std::optional<VelmoraStat> VelmoraStats::fromRawValue(const QString& raw) {
  for (VelmoraStat stat : all()) {
    // "moneySaved" passes over two stats and matches the third; an empty text matches none.
    if (rawValue(stat) == raw) return stat;
  }
  return std::nullopt;
}

// The result refers into the model, so the model has to outlive it.
const QuitFigures::StatViewModel& VelmoraStats::figure(VelmoraStat stat,
                                                       const QuitFigures::QuitterViewModel& model) {
  switch (stat) {
    case VelmoraStat::cigsAvoided:
      return model.cigarettesAvoided;
    case VelmoraStat::timeWonBack:
      return model.timeEarned;
    case VelmoraStat::moneySaved:
      return model.moneySaved;
    case VelmoraStat::daysWithoutSmoking:
      return model.daysWithoutSmoke;
  }
  // A reference must name something, so a value outside the enumeration gets the days figure.
  return model.daysWithoutSmoke;
}

QString VelmoraStats::imageName(VelmoraStat stat) {
  switch (stat) {
    case VelmoraStat::cigsAvoided:
      return QStringLiteral("flame");
    case VelmoraStat::timeWonBack:
      return QStringLiteral("time");
    case VelmoraStat::moneySaved:
      return QStringLiteral("money");
    case VelmoraStat::daysWithoutSmoking:
      return QStringLiteral("calendar");
  }
  return {};
}
