#pragma once

#include <QDateTime>
#include <QList>

#include "quitter/usecase/cravings/tips/tip_of_the_day.h"

class AppLocalizations;

// The thirteen tips in release order: tip i is released i × 24 hours after the quit date.
class TipOfTheDayDatabase {
 public:
  static QList<TipOfTheDay> getTipsOfTheDay(const AppLocalizations& texts,
                                            const QDateTime& quitDate);
  // The same from the current quit data; empty while there is none.
  static QList<TipOfTheDay> getTipsOfTheDay(const AppLocalizations& texts);
};
