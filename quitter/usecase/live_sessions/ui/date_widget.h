#pragma once

#include <QDateTime>
#include <QWidget>

// A calendar leaf for a session's start: the month on a coloured band, the day of the month, the
// weekday and the time (24-hour).
class DateWidget : public QWidget {
  Q_OBJECT
 public:
  explicit DateWidget(const QDateTime& date, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QWidget* m_band;
};
