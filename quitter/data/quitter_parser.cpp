#include "quitter/data/quitter_parser.h"

std::optional<Quitter> QuitterParser::fromFields(const std::optional<QDateTime>& quitDate,
                                                 std::optional<qint64> cigarettesPerPack,
                                                 std::optional<qint64> cigarettesPerDay,
                                                 std::optional<double> packPrice,
                                                 const std::optional<QuitterCurrency>& currency) {
  if (!quitDate || !cigarettesPerPack || !cigarettesPerDay || !packPrice) return std::nullopt;
  return Quitter(*quitDate, *cigarettesPerPack, *cigarettesPerDay, *packPrice, currency);
}
