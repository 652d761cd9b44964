#include "quitter/data/quitter_fields_formatter.h"

#include "common/infrastructure/locale/current_locale.h"
#include "common/utils/human_readable_time_formatter.h"

QuitterFieldsFormatter::QuitterFieldsFormatter()
    : m_numberFormat(CurrentLocale().getNumberFormatDecimalPattern()) {}

QString QuitterFieldsFormatter::formatNumber(double value) const {
  return m_numberFormat.format(value);
}

std::optional<double> QuitterFieldsFormatter::parseNumber(const QString& text) const {
  return m_numberFormat.parse(text);
}

QString QuitterFieldsFormatter::formatDate(const QDateTime& dateTime) const {
  return HumanReadableTimeFormatter().formatSkeleton(dateTime, u"yMMMMd");
}

QString QuitterFieldsFormatter::formatTime(const QDateTime& dateTime) const {
  return HumanReadableTimeFormatter().formatSkeleton(dateTime, u"Hm");
}
