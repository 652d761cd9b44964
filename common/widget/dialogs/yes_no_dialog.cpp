#include "common/widget/dialogs/yes_no_dialog.h"

#include "common/generated/app_localizations.h"

QString YesNoDialog::confirmLabel(const AppLocalizations& texts) const {
  return texts.global_yes();
}
QString YesNoDialog::cancelLabel(const AppLocalizations& texts) const { return texts.global_no(); }
