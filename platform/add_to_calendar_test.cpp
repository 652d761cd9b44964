/*
 * Checks the iCalendar text line by line and then the whole way through a written file to a fake
 * opener. The text tests pass a fixed uid and stamp, which makes the output fully predictable, and
 * undo the folding first, so they compare logical lines. The folding test also looks at the raw
 * bytes, because unfolded lines no longer show where the breaks were.
 */
#include "platform/add_to_calendar.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QFile>

#include "platform/app_paths.h"
#include "testing/fake_url_opener.h"

namespace {

// The texts contain each character that needs escaping: comma, semicolon, line break and
// backslash. The event runs from 18:30 to 19:30 UTC; tests change the copy they get.
CalendarEvent sampleEvent() {
  CalendarEvent event;
  event.title = "Charla Velmora: Cravings, stress; and you";
  event.description = "Line one\nLine two with a back\\slash";
  event.start = QDateTime(QDate(2025, 3, 1), QTime(18, 30), Qt::UTC);
  event.end = event.start.addSecs(3600);
  return event;
}

QStringList unfoldedLines(const QByteArray& ics) {
  QString text = QString::fromUtf8(ics);
  // Folds are joined before the split, since each contains the CRLF that the split looks for.
  text.replace("\r\n ", "");
  QStringList lines = text.split("\r\n");
  // The text ends with CRLF, so the split leaves an empty string at the end.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

const QDateTime kStamp(QDate(2025, 2, 1), QTime(9, 0), Qt::UTC);

}  // namespace

TEST(AddToCalendarICalendar, WritesOneEventWithUtcTimesAndEscapedTexts) {
  const QStringList lines =
      unfoldedLines(AddToCalendar::toICalendar(sampleEvent(), "id-1@velmora", kStamp));
  EXPECT_EQ(lines, (QStringList{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Velmora//Velmora//EN",
                                "BEGIN:VEVENT", "UID:id-1@velmora", "DTSTAMP:20250201T090000Z",
                                "DTSTART:20250301T183000Z", "DTEND:20250301T193000Z",
                                "SUMMARY:Charla Velmora: Cravings\\, stress\\; and you",
                                "DESCRIPTION:Line one\\nLine two with a back\\\\slash",
                                "END:VEVENT", "END:VCALENDAR"}));
}

TEST(AddToCalendarICalendar, TextCannotStartANewProperty) {
  CalendarEvent event = sampleEvent();
  // Unescaped, these line breaks would close the event and open a second one.
  event.description = "x\r\nEND:VEVENT\r\nBEGIN:VEVENT";
  const QStringList lines = unfoldedLines(AddToCalendar::toICalendar(event, "u", kStamp));
  // The count compares whole lines, so the same words inside the description do not add to it.
  EXPECT_EQ(lines.count("BEGIN:VEVENT"), 1);
  EXPECT_TRUE(lines.contains("DESCRIPTION:x\\nEND:VEVENT\\nBEGIN:VEVENT"));
}

TEST(AddToCalendarICalendar, LocalStartIsWrittenInUtc) {
  CalendarEvent event = sampleEvent();
  // 19:30 at an offset of 3600 seconds is 18:30 UTC, the same instant as in the sample event.
  event.start = QDateTime(QDate(2025, 3, 1), QTime(19, 30), Qt::OffsetFromUTC, 3600);
  event.end = event.start.addSecs(3600);
  const QStringList lines = unfoldedLines(AddToCalendar::toICalendar(event, "u", kStamp));
  EXPECT_TRUE(lines.contains("DTSTART:20250301T183000Z"));
  EXPECT_TRUE(lines.contains("DTEND:20250301T193000Z"));
}

TEST(AddToCalendarICalendar, OptionalPartsAppearOnlyWhenGiven) {
  CalendarEvent event = sampleEvent();
  event.location = "https://web.example/app";
  event.iosAlarmBefore = std::chrono::hours(1);
  event.iosUrl = QUrl("https://web.example/app");
  const QStringList lines = unfoldedLines(AddToCalendar::toICalendar(event, "u", kStamp));
  EXPECT_TRUE(lines.contains("LOCATION:https://web.example/app"));
  EXPECT_TRUE(lines.contains("URL:https://web.example/app"));
  const int alarm = lines.indexOf("BEGIN:VALARM");
  ASSERT_GE(alarm, 0);
  EXPECT_EQ(lines.mid(alarm, 5),
            (QStringList{"BEGIN:VALARM", "ACTION:DISPLAY", "DESCRIPTION:Charla Velmora: Cravings\\, stress\\; and you",
                         "TRIGGER:-PT60M", "END:VALARM"}));

  // The sample event sets no location, URL or alarm, so their lines must be absent, not empty.
  const QStringList plain = unfoldedLines(AddToCalendar::toICalendar(sampleEvent(), "u", kStamp));
  for (const QString& line : plain) {
    EXPECT_FALSE(line.startsWith("LOCATION") || line.startsWith("URL") ||
                 line.startsWith("BEGIN:VALARM"))
        << line.toStdString();
  }
}

TEST(AddToCalendarICalendar, AllDayEventUsesDates) {
  CalendarEvent event = sampleEvent();
  event.allDay = true;
  // The end is one day after the start, so the two dates differ: 1 March and 2 March.
  event.end = event.start.addDays(1);
  const QStringList lines = unfoldedLines(AddToCalendar::toICalendar(event, "u", kStamp));
  EXPECT_TRUE(lines.contains("DTSTART;VALUE=DATE:20250301"));
  EXPECT_TRUE(lines.contains("DTEND;VALUE=DATE:20250302"));
}

TEST(AddToCalendarICalendar, LongLinesFoldAt75OctetsWithoutSplittingCharacters) {
  CalendarEvent event = sampleEvent();
  // Letters of one, two and three octets. "SUMMARY:" and the 40 letters take 48, and 13 two-octet
  // letters bring the line to 74; the next would make 76, so the line must break one octet early
  // instead of cutting it.
  event.title = QString(40, 'a') + QString(30, QChar(0x00E9)) + QString(10, QChar(0x20AC));
  const QByteArray ics = AddToCalendar::toICalendar(event, "u", kStamp);
  for (const QByteArray& line : ics.split('\n')) {
    // The split leaves the CR at the end, which does not count towards the 75.
    const QByteArray content = line.endsWith('\r') ? line.chopped(1) : line;
    EXPECT_LE(content.size(), 75);
    // Each physical line decodes on its own: no UTF-8 sequence was cut.
    EXPECT_FALSE(QString::fromUtf8(content).contains(QChar::ReplacementCharacter));
  }
  EXPECT_TRUE(unfoldedLines(ics).contains("SUMMARY:" + event.title));
}

TEST(AddToCalendar, WritesTheFileAndHandsItToTheDesktop) {
  auto opener = std::make_shared<FakeUrlOpener>();
  AddToCalendar calendar(opener);
  // `waitFor` runs the event loop until the coroutine has finished and gives its result.
  EXPECT_TRUE(QCoro::waitFor(calendar.addEvent(sampleEvent())));
  ASSERT_EQ(opener->calls.size(), 1);
  const QUrl handed = opener->calls[0].url;
  ASSERT_TRUE(handed.isLocalFile());
  EXPECT_TRUE(handed.toLocalFile().startsWith(AppPaths::home() + "/calendar/"));
  EXPECT_TRUE(handed.toLocalFile().endsWith(".ics"));
  // Reading the file back from the handed URL shows that the path leads to the finished event.
  QFile file(handed.toLocalFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(unfoldedLines(file.readAll()).contains("DTSTART:20250301T183000Z"));

  // The file is written as before, but the opener's refusal becomes the result.
  opener->answer = false;
  EXPECT_FALSE(QCoro::waitFor(calendar.addEvent(sampleEvent())));
}
