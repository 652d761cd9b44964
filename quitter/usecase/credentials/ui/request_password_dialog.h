#pragma once

#include "common/widget/dialogs/alert_dialog.h"

class AppLocalizations;
class AppTextFormField;

// Asks for the account's password before a deletion: an optional line that says why, an
// optional line that the last one was wrong, and the obscured field with its eye. Its second
// button closes it with "done" carrying the typed password; cancel closes it with nothing.
class RequestPasswordDialog : public AlertDialog {
  Q_OBJECT
 public:
  RequestPasswordDialog(const AppLocalizations& texts, bool intro, bool retry,
                        QWidget* parent = nullptr);

  QString password() const;

 private:
  AppTextFormField* m_password;
};
