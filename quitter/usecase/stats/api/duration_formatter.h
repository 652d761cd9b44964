#pragma once

#include <QString>
#include <chrono>

class AppLocalizations;

// A duration in the catalogue's words. Days are whole days and years are 365.25 days.
class DurationFormatter {
 public:
  // The largest unit alone ("3d"); seconds as two digits ("05s").
  QString formatSmall(std::chrono::microseconds duration,
                      const AppLocalizations& localizations) const;
  // The two largest non-zero units ("1y 18h").
  QString formatCompact(std::chrono::microseconds duration,
                        const AppLocalizations& localizations) const;
  // The two largest non-zero units in long words ("2 months and 3 hours"); meant for durations of
  // an hour or more.
  QString format(std::chrono::microseconds duration, const AppLocalizations& localizations) const;
};
