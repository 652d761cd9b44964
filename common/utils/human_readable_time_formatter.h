#pragma once

#include <QDateTime>
#include <QString>

class AppLocalizations;

// Dates and times in running text, in the app language. The value is written in the zone it
// carries (local or UTC), without conversion; the Gregorian calendar and the digits 0 to 9 in
// every language.
class HumanReadableTimeFormatter {
 public:
  // "March 5, 2025 at 14:05"; the year is left out for a date of the current year when asked.
  QString format(const AppLocalizations& localizations, const QDateTime& dateTime,
                 bool excludeYearIfThisYear = false) const;
  // "Achieved on March 5, 2025 at 14:05".
  QString formatAchievedDate(const AppLocalizations& localizations, const QDateTime& dateTime) const;
  // "WED".
  QString getDayOfWeekShortVersion(const QDateTime& dateTime) const;
  // "MAR".
  QString getMonthShortVersion(const QDateTime& dateTime) const;
  // The value in the app language's pattern for an ICU skeleton ("yMMMMd", "Hm").
  QString formatSkeleton(const QDateTime& dateTime, const char16_t* skeleton) const;
};
