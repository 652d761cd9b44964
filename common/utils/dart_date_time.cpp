/*
 * Converts between QDateTime and ISO-8601 text, with UTC as the common ground. Writing forms the
 * year by hand and lets Qt format the rest; reading matches one regular expression, checks the
 * calendar and clock values, then applies the zone.
 */
#include "common/utils/dart_date_time.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <stdexcept>

QString DartDateTime::toIso8601Utc(const QDateTime& instant) {
  if (!instant.isValid()) throw std::invalid_argument("Invalid date-time");
  const QDateTime utc = instant.toUTC();
  const QDate date = utc.date();
  const int year = date.year();
  QString yearText;
  if (year >= 0 && year <= 9999) {
    yearText = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
  } else {
    // The sign is added separately so that padding counts digits only: 10000 gives +010000 and -5
    // gives -000005.
    yearText = (year < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
               QStringLiteral("%1").arg(std::abs(year), 6, 10, QLatin1Char('0'));
  }
  return yearText + utc.toString(QStringLiteral("-MM-dd'T'HH:mm:ss.zzz")) + u'Z';
}

std::optional<QDateTime> DartDateTime::parse(const QString& text) {
  // Groups 1 to 3 hold the date, 4 to 6 the time, 7 the fraction, 8 the whole zone, 9 its sign, 10
  // and 11 its hours and minutes.
  static const QRegularExpression format(QStringLiteral(
      R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"
      R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
      R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
  const QRegularExpressionMatch match = format.match(text);
  if (!match.hasMatch()) return std::nullopt;

  // A group that took no part in the match counts as 0, so a bare date means midnight.
  const auto number = [&match](int group) {
    return match.captured(group).isEmpty() ? 0 : match.captured(group).toInt();
  };
  const QDate date(number(1), number(2), number(3));
  QString fraction = match.captured(7);
  // Padding before the cut handles short and long fractions alike: "1" gives 100 ms, "1239" gives
  // 123, none gives 0.
  fraction = (fraction + QStringLiteral("000")).left(3);
  const QTime time(number(4), number(5), number(6), fraction.toInt());
  if (!date.isValid() || !time.isValid()) return std::nullopt;

  if (match.captured(8).isEmpty()) return QDateTime(date, time, Qt::LocalTime).toUTC();
  int offsetSeconds = 0;
  if (!match.captured(9).isEmpty()) {
    const int hours = number(10);
    const int minutes = number(11);
    if (hours > 23 || minutes > 59) return std::nullopt;
    offsetSeconds = (hours * 60 + minutes) * 60 * (match.captured(9) == "-" ? -1 : 1);
  }
  // The offset is taken away to reach UTC: 12:24:42+02:00 becomes 10:24:42, and 12:24-0130 becomes
  // 13:54.
  return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}
