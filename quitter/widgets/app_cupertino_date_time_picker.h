#pragma once

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

#include "quitter/widgets/app_cupertino_date_time_picker_controller.h"

class QDateTimeEdit;
class QPropertyAnimation;

// An inline date or time wheel that slides open and closed (300 ms) under its controller. Only
// on the Cupertino look; elsewhere it takes no space and leaves the controller empty.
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

  bool isOpen() const { return m_open; }
  // The wheel (null off the Cupertino look).
  QDateTimeEdit* editor() const { return m_editor; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  void open();
  void close();
  void slide(bool open);

  QDateTimeEdit* m_editor = nullptr;
  QPropertyAnimation* m_size = nullptr;
  QPropertyAnimation* m_opacity = nullptr;
  bool m_open = false;
  bool m_cupertino = false;
};
