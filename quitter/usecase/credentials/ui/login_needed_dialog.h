#pragma once

#include <QCoro/QCoroTask>

class QWidget;

// Asks a user without an account to sign in before they write; its button opens the landing
// screen.
class LoginNeededDialog {
 public:
  // True when the user signed in through it; false when it was dismissed or the landing screen
  // closed without a sign-in.
  static QCoro::Task<bool> show(QWidget* context);
};
