#pragma once

#include <QString>
#include <memory>

#include "quitter/usecase/specialdays/special_day.h"
#include "quitter/usecase/specialdays/special_day_detail.h"

class AppLocalizations;
class TimeProvider;
class TimeZoneProvider;

// Who asks for a greeting: a notification is prepared before New Year begins, the screen is
// opened on the day itself.
enum class Caller { notification, detailScreen };

// The texts, picture and colours of each special day.
class SpecialDayMapper {
 public:
  SpecialDayMapper(std::shared_ptr<TimeProvider> clock, std::shared_ptr<TimeZoneProvider> zones);

  // Throws std::invalid_argument "No special day with this ID" for an unknown id.
  SpecialDayDetail detailsForSpecialDay(const AppLocalizations& texts, const SpecialDay& specialDay,
                                        Caller caller) const;
  // The picture's name below the common assets ("special_days/happy_new_year"); throws as above.
  static QString icon(const QString& id);

 private:
  int newYearToGreet(Caller caller) const;

  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<TimeZoneProvider> m_zones;
};
