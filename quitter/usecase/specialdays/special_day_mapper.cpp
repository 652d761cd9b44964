#include "quitter/usecase/specialdays/special_day_mapper.h"

#include <stdexcept>

#include "common/generated/app_localizations.h"
#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"

namespace {

[[noreturn]] void throwUnknownSpecialDay() {
  throw std::invalid_argument("No special day with this ID");
}

}  // namespace

SpecialDayMapper::SpecialDayMapper(std::shared_ptr<TimeProvider> clock,
                                   std::shared_ptr<TimeZoneProvider> zones)
    : m_clock(std::move(clock)), m_zones(std::move(zones)) {}

SpecialDayDetail SpecialDayMapper::detailsForSpecialDay(const AppLocalizations& texts,
                                                        const SpecialDay& specialDay,
                                                        Caller caller) const {
  SpecialDayDetail detail;
  const QString& id = specialDay.id;
  if (id == "happy_new_year") {
    detail.title = texts.notification_happy_new_year_title(newYearToGreet(caller));
    detail.subtitle = texts.notification_happy_new_year_subtitle();
    detail.notificationIcon = "ic_notification_fireworks";
    detail.backgroundColor = QColor(103, 173, 255);
    detail.textColor = QColor(Qt::white);
  } else if (id == "cancer_day") {
    detail.title = texts.notification_cancer_title();
    detail.subtitle = texts.notification_generic_special_day_subtitle();
    detail.notificationIcon = "ic_notification_pro";
  } else if (id == "no_tobacco_day") {
    detail.title = texts.notification_no_tobacco_day_title();
    detail.subtitle = texts.notification_generic_special_day_subtitle();
    detail.notificationIcon = "ic_notification_nosmoking";
  } else {
    throwUnknownSpecialDay();
  }
  detail.svgPath = "packages/common/assets/" + icon(id) + ".svg";
  return detail;
}

QString SpecialDayMapper::icon(const QString& id) {
  if (id == "happy_new_year") return QStringLiteral("special_days/happy_new_year");
  if (id == "cancer_day") return QStringLiteral("special_days/world_cancer_day");
  if (id == "no_tobacco_day") return QStringLiteral("special_days/no_tobacco_day");
  throwUnknownSpecialDay();
}

int SpecialDayMapper::newYearToGreet(Caller caller) const {
  const int year = m_clock->now().toTimeZone(m_zones->localTimeZone()).date().year();
  return caller == Caller::notification ? year + 1 : year;
}
