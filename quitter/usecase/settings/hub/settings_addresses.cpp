/*
 * Puts together the web addresses the settings open: two are derived from the configured main
 * domain, while the third is fixed and does not depend on it.
 */
#include "quitter/usecase/settings/hub/settings_addresses.h"

#include "quitter/share/share_settings.h"

namespace SettingsAddresses {

QString faq() {
  return QStringLiteral("https://faq.%1/").arg(QString::fromUtf8(ShareSettings::kMainDomain));
}

QString installPage() {
  return QStringLiteral("https://%1/download").arg(QString::fromUtf8(ShareSettings::kMainDomain));
}

QString askTheBot() {
  return QStringLiteral("https://console.dialogflow.com/api-client/demo/embedded/velmora");
}

}  // namespace SettingsAddresses
