#pragma once

#include <QVariantMap>
#include <QtGlobal>
#include <optional>

#include "quitter/data/quitter_currency.h"

// A peer's quit data as a buddy invitation carries them ("quitter"); absent numbers are 0.
struct BuddyQuitData {
  qint64 dateLastCigarette = 0;
  qint64 cigarettesPerDay = 0;
  qint64 cigarettesPerPack = 0;
  double pricePacket = 0.0;
  // None for an absent or unknown code.
  std::optional<QuitterCurrency> currency;

  // Throws DartJsonException for a member of another type.
  static BuddyQuitData fromJson(const QVariantMap& json);
};
