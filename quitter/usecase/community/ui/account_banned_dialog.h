#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// Tells a banned member that their account was banned and that a new, kinder start is possible.
class AccountBannedDialog {
 public:
  static QCoro::Task<> show(QWidget* context);
};
