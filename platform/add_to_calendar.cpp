/*
 * Turns a calendar event into iCalendar text, stores it as a file of its own and asks the desktop
 * to open that file. `toICalendar` collects the logical lines, with free text escaped as they are
 * built, and folds them at the end, so folding sees the final octets. `addEvent` finishes writing
 * the file before the opener gets its path.
 */
#include "platform/add_to_calendar.h"

#include <QDir>
#include <QSaveFile>
#include <QUuid>

#include "platform/app_paths.h"
#include "platform/url_opener.h"

namespace {

// TEXT values escape the characters that would end the value or start a new property.
QString escapedText(QString text) {
  // Carriage returns go first, so a CRLF becomes one escaped line break.
  text.remove('\r');
  // Backslashes come first, or those added for the other characters would be doubled: `a;b` must
  // become `a\;b`.
  text.replace('\\', "\\\\").replace(';', "\\;").replace(',', "\\,").replace('\n', "\\n");
  return text;
}

QString utcStamp(const QDateTime& instant) {
  // The quotes make T and Z literal text in the format. 19:30 at an offset of one hour gives
  // 183000Z.
  return instant.toUTC().toString("yyyyMMdd'T'HHmmss'Z'");
}

// Lines longer than 75 octets continue on the next line after a space, never inside a
// UTF-8 sequence.
QByteArray folded(const QString& line) {
  const QByteArray bytes = line.toUtf8();
  QByteArray out;
  int lineLength = 0;
  for (int i = 0; i < bytes.size();) {
    int charLength = 1;
    const auto lead = static_cast<unsigned char>(bytes[i]);
    // The first byte of a UTF-8 character tells its length, so the loop moves by whole characters.
    if (lead >= 0xF0) charLength = 4;
    else if (lead >= 0xE0) charLength = 3;
    else if (lead >= 0xC0) charLength = 2;
    if (lineLength + charLength > 75) {
      out += "\r\n ";
      // The space that starts a continued line counts towards its 75 octets.
      lineLength = 1;
    }
    out += bytes.mid(i, charLength);
    lineLength += charLength;
    i += charLength;
  }
  return out + "\r\n";
}

}  // namespace

AddToCalendar::AddToCalendar(std::shared_ptr<UrlOpener> opener)
    : m_opener(opener ? std::move(opener) : std::make_shared<UrlOpener>()) {}

AddToCalendar::~AddToCalendar() = default;

QByteArray AddToCalendar::toICalendar(const CalendarEvent& event, const QString& uid,
                                      const QDateTime& stamp) {
  QStringList lines{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Velmora//Velmora//EN",
                    "BEGIN:VEVENT", "UID:" + uid, "DTSTAMP:" + utcStamp(stamp)};
  if (event.allDay) {
    // Dates are written as the event holds them, without going through UTC, which could move them
    // to another day.
    lines << "DTSTART;VALUE=DATE:" + event.start.date().toString("yyyyMMdd")
          << "DTEND;VALUE=DATE:" + event.end.date().toString("yyyyMMdd");
  } else {
    lines << "DTSTART:" + utcStamp(event.start) << "DTEND:" + utcStamp(event.end);
  }
  lines << "SUMMARY:" + escapedText(event.title)
        << "DESCRIPTION:" + escapedText(event.description);
  if (event.location) lines << "LOCATION:" + escapedText(*event.location);
  if (event.iosUrl) lines << "URL:" + QString::fromUtf8(event.iosUrl->toEncoded());
  if (event.iosAlarmBefore) {
    lines << "BEGIN:VALARM" << "ACTION:DISPLAY" << "DESCRIPTION:" + escapedText(event.title)
          << QString("TRIGGER:-PT%1M").arg(event.iosAlarmBefore->count()) << "END:VALARM";
  }
  lines << "END:VEVENT" << "END:VCALENDAR";
  QByteArray out;
  for (const QString& line : lines) out += folded(line);
  return out;
}

QCoro::Task<bool> AddToCalendar::addEvent(const CalendarEvent& event) {
  // A fresh id for each call names both the file and the event, so adding the same event twice
  // leaves two files.
  const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  const QString folder = AppPaths::home() + "/calendar";
  QDir().mkpath(folder);
  const QString path = folder + "/" + uid + ".ics";
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) co_return false;
  file.write(toICalendar(event, uid + "@velmora", QDateTime::currentDateTimeUtc()));
  // QSaveFile puts the file in place only here, and fails if an earlier write failed, so `write`
  // needs no check.
  if (!file.commit()) co_return false;
  co_return co_await m_opener->launchUrl(QUrl::fromLocalFile(path),
                                         LaunchMode::externalApplication);
}
