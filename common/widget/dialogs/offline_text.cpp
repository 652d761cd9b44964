#include "common/widget/dialogs/offline_text.h"

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/device_type.h"

QString OfflineText::deviceIsOffline(const AppLocalizations& texts) const {
  return isPhone() ? texts.offline_dialog_phone_title() : texts.offline_dialog_tablet_title();
}
