#pragma once

#include <QList>
#include <memory>

#include "quitter/usecase/specialdays/special_day.h"

class TimeProvider;
class TimeZoneProvider;

// The three special days, each at its next occurrence after now.
class SpecialDaysDatabase {
 public:
  SpecialDaysDatabase(std::shared_ptr<TimeProvider> clock, std::shared_ptr<TimeZoneProvider> zones);

  // New Year, World Cancer Day, World No Tobacco Day; dated anew on every call.
  QList<SpecialDay> specialDays() const;
  // Throws std::invalid_argument (after a crash-report log line) when no day has the id.
  SpecialDay findSpecialDay(const QString& id) const;

 private:
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<TimeZoneProvider> m_zones;
};
