#pragma once

#include <QWidget>

class HomeClockBackground;
class HomeClockValue;
class QuitStatsChangeNotifier;

// The quit clock: the sky with its dial and, near the bottom, the time since the last
// cigarette in three columns from the largest unit that is not zero.
class HomeClockView : public QWidget {
  Q_OBJECT
 public:
  explicit HomeClockView(QuitStatsChangeNotifier* stats, QWidget* parent = nullptr);

  HomeClockBackground* background() const { return m_background; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void refresh();

  QuitStatsChangeNotifier* m_stats;
  HomeClockBackground* m_background;
  QWidget* m_row;
  HomeClockValue* m_columns[3];
};
