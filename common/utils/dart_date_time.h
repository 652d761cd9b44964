#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Date-time texts in the form the Dart side of the system writes and reads, for stored and
// exchanged values.
class DartDateTime {
 public:
  // The instant in UTC as "yyyy-MM-ddTHH:mm:ss.SSSZ" (a year outside 0..9999 as a sign and six
  // digits). Instants here carry milliseconds, so the fraction always has three digits. Throws
  // std::invalid_argument for an invalid date-time.
  static QString toIso8601Utc(const QDateTime& instant);

  // Reads an ISO-8601 date or date-time: "2020-10-10", "2020-10-10T12:24:42.123Z",
  // "20201010T122442", "+012345-01-01 00:00:00.000+02:00"... A "Z" or an offset makes it an
  // exact instant, otherwise it is local time. A fraction is cut after the milliseconds.
  // Returns the instant in UTC, or none when the text is not such a date-time or names a day or
  // time that does not exist.
  static std::optional<QDateTime> parse(const QString& text);
};
