#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

#include "quitter/widgets/app_cupertino_date_time_picker_controller.h"

class PickerWheel;
class QPropertyAnimation;

// An inline date or time picker of wheels that slides open and closed (300 ms) under its
// controller: day, month (the app language's names) and year in that language's order, or
// hour and minute. The chosen row of every wheel sits on one highlighted band. Only on the
// Cupertino look; elsewhere it takes no space and leaves the controller empty.
class AppCupertinoDateTimePicker : public QWidget {
  Q_OBJECT
 public:
  enum class Mode { date, time };

  AppCupertinoDateTimePicker(Mode mode, QDateTime initialDateTime,
                             std::function<void(const QDateTime&)> onDateTimeChanged,
                             std::shared_ptr<AppCupertinoDateTimePicKerController> controller,
                             QWidget* parent = nullptr);

  static constexpr int kHeight = 160;
  static constexpr int kAnimationMs = 300;
  static constexpr int kFirstYear = 1950;
  static constexpr int kLastYear = 2500;

  bool isOpen() const { return m_open; }
  const QDateTime& dateTime() const { return m_value; }
  // The wheels from the start side ("day_wheel", "month_wheel", "year_wheel" or "hour_wheel",
  // "minute_wheel"); none off the Cupertino look.
  QList<PickerWheel*> wheels() const { return m_wheels; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildDateWheels();
  void buildTimeWheels();
  PickerWheel* addWheel(const QString& name, QStringList items, int selected, bool looping);
  // Reads the wheels into the value (the days follow the month) and reports a change.
  void readWheels();
  void open();
  void close();
  void slide(bool open);
  void setWheelsFocusable(bool focusable);

  Mode m_mode;
  QDateTime m_value;
  std::function<void(const QDateTime&)> m_onDateTimeChanged;
  QWidget* m_row = nullptr;
  QList<PickerWheel*> m_wheels;
  PickerWheel* m_day = nullptr;
  PickerWheel* m_month = nullptr;
  PickerWheel* m_year = nullptr;
  PickerWheel* m_hour = nullptr;
  PickerWheel* m_minute = nullptr;
  QPropertyAnimation* m_size = nullptr;
  QPropertyAnimation* m_opacity = nullptr;
  bool m_open = false;
  bool m_cupertino = false;
};
