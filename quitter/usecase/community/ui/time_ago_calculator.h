#pragma once

#include <QDateTime>
#include <QString>

class AppLocalizations;

// How long ago a message was written, in the shortest words: whole days, else hours, else
// minutes; nothing under a minute.
class TimeAgoCalculator {
 public:
  static QString calculate(const AppLocalizations& texts, const QDateTime& date,
                           const QDateTime& now);
};
