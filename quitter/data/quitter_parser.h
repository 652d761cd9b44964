#pragma once

#include <QDateTime>
#include <optional>

#include "quitter/data/quitter.h"

// Quit data from the account's private profile, as the back end keeps them.
class QuitterParser {
 public:
  // Reads the profile's `dateLastCigarrete()`, `cigarretesPacket()`, `cigarretesDay()`,
  // `pricePacket()` and `currency()`. None when any of the first four is absent. No correction
  // here: saving the record corrects the current quit data.
  template <class PrivateProfile>
  static std::optional<Quitter> fromPrivateProfile(const PrivateProfile& profile) {
    return fromFields(profile.dateLastCigarrete(), profile.cigarretesPacket(),
                      profile.cigarretesDay(), profile.pricePacket(), profile.currency());
  }

  static std::optional<Quitter> fromFields(const std::optional<QDateTime>& quitDate,
                                           std::optional<qint64> cigarettesPerPack,
                                           std::optional<qint64> cigarettesPerDay,
                                           std::optional<double> packPrice,
                                           const std::optional<QuitterCurrency>& currency);
};
