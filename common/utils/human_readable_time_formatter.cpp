#include "common/utils/human_readable_time_formatter.h"

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/locale/icu_locale.h"
#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {
constexpr const char16_t* kTime = u"Hm";
constexpr const char16_t* kMonthAndDay = u"MMMMd";
constexpr const char16_t* kFullDate = u"yMMMMd";
constexpr const char16_t* kShortWeekday = u"EEE";
constexpr const char16_t* kShortMonth = u"MMM";
}  // namespace

QString HumanReadableTimeFormatter::formatSkeleton(const QDateTime& dateTime,
                                                   const char16_t* skeleton) const {
  icu::Locale locale = IcuLocale::forAppLocaleCode(CurrentLocale().getAppLocaleCode());
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  IcuLocale::check(status, "Date locale");
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  IcuLocale::check(status, "Date patterns");
  const icu::UnicodeString pattern = generator->getBestPattern(skeleton, status);
  IcuLocale::check(status, "Date pattern");
  icu::SimpleDateFormat format(pattern, locale, status);
  IcuLocale::check(status, "Date format");
  // The wall time the value carries, written as it stands.
  format.adoptTimeZone(icu::TimeZone::getGMT()->clone());
  const QDateTime wallTime(dateTime.date(), dateTime.time(), Qt::UTC);
  icu::UnicodeString text;
  format.format(static_cast<UDate>(wallTime.toMSecsSinceEpoch()), text);
  return IcuLocale::fromIcu(text);
}

QString HumanReadableTimeFormatter::format(const AppLocalizations& localizations,
                                           const QDateTime& dateTime,
                                           bool excludeYearIfThisYear) const {
  const int currentYear = getIt<TimeProvider>()->now().toLocalTime().date().year();
  const bool withoutYear = excludeYearIfThisYear && dateTime.date().year() == currentYear;
  return localizations.date_time_human_format(
      formatSkeleton(dateTime, withoutYear ? kMonthAndDay : kFullDate), formatSkeleton(dateTime, kTime));
}

QString HumanReadableTimeFormatter::formatAchievedDate(const AppLocalizations& localizations,
                                                       const QDateTime& dateTime) const {
  return localizations.date_time_achieved_human_format(formatSkeleton(dateTime, kFullDate),
                                                       formatSkeleton(dateTime, kTime));
}

QString HumanReadableTimeFormatter::getDayOfWeekShortVersion(const QDateTime& dateTime) const {
  return formatSkeleton(dateTime, kShortWeekday).toUpper();
}

QString HumanReadableTimeFormatter::getMonthShortVersion(const QDateTime& dateTime) const {
  return formatSkeleton(dateTime, kShortMonth).toUpper();
}
