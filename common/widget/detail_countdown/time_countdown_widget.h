#pragma once

#include <QList>
#include <chrono>

#include "common/widget/localized_widget.h"

class QLabel;

// The time still to go as cells of numbers and units: days, hours, minutes and seconds under
// a year; years, days, hours and minutes from a year on (a year is 365 days).
class TimeCountdownWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  struct Split {
    qint64 years;
    qint64 days;
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
    bool operator==(const Split&) const = default;
  };
  static Split split(std::chrono::microseconds remaining);

  explicit TimeCountdownWidget(std::chrono::microseconds remaining, QWidget* parent = nullptr);

  // The screen sets a fresh remaining time at each of its ticks.
  void setRemaining(std::chrono::microseconds remaining);
  // The cells shown, left to right in reading order, as "number unit".
  QStringList shownCells() const;

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  struct Cell {
    QWidget* box;
    QLabel* value;
    QLabel* label;
  };

  std::chrono::microseconds m_remaining;
  QList<Cell> m_cells;  // years, days, hours, minutes, seconds
};
