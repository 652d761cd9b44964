#pragma once

#include <QString>

#include "quitter/usecase/stats/api/quit_time_fields.h"

// The home figures as texts.
struct QuitStatsViewModel {
  QString notSmokedCigarettes;
  // With the currency.
  QString savedMoney;
  QuitTimeFields quitTimeFields;
};
