#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QWidget;

// Changes the member's nick: the nick field filled with the current one, cancel and save; a tap
// beside it does not close it.
class ChangeNickDialog {
 public:
  // True when the nick was changed.
  static QCoro::Task<bool> show(QWidget* context, QString nick);
};
