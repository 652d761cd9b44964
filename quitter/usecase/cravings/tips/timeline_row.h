#pragma once

#include <QWidget>

#include "quitter/usecase/cravings/tips/tip_of_the_day.h"

class TipOfTheDayCalculator;
class TipsOfTheDayTimeFormatter;

// One tip on the timeline: the line with the tip's dot, the release date, group and text
// (blurred until released) and the chevron of a released tip, which opens it.
class TimelineRow : public QWidget {
  Q_OBJECT
 public:
  TimelineRow(const TipOfTheDay& tip, bool isFirst, bool isLast,
              const TipOfTheDayCalculator& calculator, const TipsOfTheDayTimeFormatter& formatter,
              QWidget* parent = nullptr);

  bool isReleased() const { return m_released; }
  bool isReleasedToday() const { return m_today; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  TipOfTheDay m_tip;
  bool m_first;
  bool m_last;
  bool m_released;
  bool m_today;
};
