#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>
#include <optional>

class QWidget;

// The platform's date and time pickers where the inline wheels are not the look: a calendar or
// a time field in a dialog, "Cancel" and "Done". None when the dialog is cancelled.
class PlatformDateTimeDialog {
 public:
  static QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, QDate initial, QDate first,
                                                    QDate last);
  static QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, QTime initial);
};
