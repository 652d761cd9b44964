#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// Asks a user who signed in without a password whether the account really goes.
class DeleteAccountDialog {
 public:
  // True when the user confirmed.
  static QCoro::Task<bool> show(QWidget* context);
};
