#pragma once

#include "common/widget/dialogs/confirmation_dialog.h"

// Offers to repeat a failed action; only its buttons close it.
class RetryOrCancelDialog : public ConfirmationDialog {
 public:
  RetryOrCancelDialog(QWidget* context, QString title, QString body,
                      std::function<void()> onConfirmed = {}, bool barrierDismissible = false)
      : ConfirmationDialog(context, std::move(title), std::move(body), std::move(onConfirmed),
                           barrierDismissible) {}

 protected:
  QString confirmLabel(const AppLocalizations& texts) const override;
  QString cancelLabel(const AppLocalizations& texts) const override;
};
