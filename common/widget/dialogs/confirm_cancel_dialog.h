#pragma once

#include "common/widget/dialogs/confirmation_dialog.h"

// Confirms an action before it happens.
class ConfirmCancelDialog : public ConfirmationDialog {
 public:
  ConfirmCancelDialog(QWidget* context, QString title, QString body,
                      std::function<void()> onConfirmed = {}, bool barrierDismissible = true)
      : ConfirmationDialog(context, std::move(title), std::move(body), std::move(onConfirmed),
                           barrierDismissible) {}

 protected:
  QString confirmLabel(const AppLocalizations& texts) const override;
  QString cancelLabel(const AppLocalizations& texts) const override;
};
