#pragma once

#include "common/widget/localized_widget.h"

class AppElevatedButton;
class QLabel;

// The panel that asks the user to sign in: a picture, a heading, the screen's own message and
// a button that opens the sign-in screen.
class LoginNeededWidget : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit LoginNeededWidget(const QString& message, QWidget* parent = nullptr);

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  QLabel* m_title;
  AppElevatedButton* m_login;
};
