#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

class AppLocalizations;

// The release date of a tip as the list shows it: "Today", "Tomorrow" or month and day.
class TipsOfTheDayTimeFormatter {
 public:
  TipsOfTheDayTimeFormatter(QDateTime now, QTimeZone zone);

  QString formatTipOfTheDayDate(const AppLocalizations& texts, const QDateTime& date) const;

 private:
  QDateTime m_now;
  QTimeZone m_zone;
};
