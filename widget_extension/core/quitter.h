#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "widget_extension/core/currency.h"

namespace QuitFigures {

// The user's quit data as the phone publishes them. Values pass as they arrived: `quitDate` is
// the text ("2020-10-10T12:24:42.000Z"), read only when figures are computed, and no count or
// price is checked for range here.
struct Quitter {
  QString quitDate;
  qint64 cigarettesPerDay = 0;
  qint64 cigarettesPerPack = 0;
  double packPrice = 0.0;
  std::optional<Currency> currency;

  bool operator==(const Quitter& other) const = default;
};

}  // namespace QuitFigures
