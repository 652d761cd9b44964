#pragma once

#include <QDate>

// A span of calendar days: from `start` up to, not including, `end`.
struct RhrPeriod {
  QDate start;
  QDate end;
  bool contains(const QDate& date) const { return start <= date && date < end; }
};

// The days before quitting and the last 14 days (never before the quit day), counted on
// calendar days so that a daylight-saving day is one day like any other.
class RhrComparisonWindows {
 public:
  RhrComparisonWindows(QDate quitDate, QDate today) : m_quitDate(quitDate), m_today(today) {}

  const QDate& quitDate() const { return m_quitDate; }
  const QDate& today() const { return m_today; }

  static QDate historyStart() { return QDate(1970, 1, 1); }
  QDate readEnd() const;
  RhrPeriod beforeQuit() const { return {historyStart(), m_quitDate}; }
  RhrPeriod recent() const;

  bool operator==(const RhrComparisonWindows& other) const = default;

 private:
  QDate m_quitDate;
  QDate m_today;
};
