#pragma once

#include "common/widget/dialogs/confirmation_dialog.h"

// The advertising-consent form of the desktop, which has no consent service of its own: the
// explanation of the ads, "Accept" for personalised ads and "No" for others. A tap beside it
// leaves the question open.
class AdsConsentForm : public ConfirmationDialog {
 public:
  explicit AdsConsentForm(QWidget* context);

  // True for personalised ads, false for others, none when the form was closed unanswered.
  static QCoro::Task<std::optional<bool>> ask(QWidget* context);

 protected:
  QString confirmLabel(const AppLocalizations& texts) const override;
  QString cancelLabel(const AppLocalizations& texts) const override;
};
