#pragma once

#include "common/widget/dialogs/confirmation_dialog.h"

// A yes/no question.
class YesNoDialog : public ConfirmationDialog {
 public:
  YesNoDialog(QWidget* context, QString title, QString body, std::function<void()> onConfirmed = {},
              bool barrierDismissible = true)
      : ConfirmationDialog(context, std::move(title), std::move(body), std::move(onConfirmed),
                           barrierDismissible) {}

 protected:
  QString confirmLabel(const AppLocalizations& texts) const override;
  QString cancelLabel(const AppLocalizations& texts) const override;
};
