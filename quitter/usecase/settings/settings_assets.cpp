#include "quitter/usecase/settings/settings_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initSettingsAssetsResource() { Q_INIT_RESOURCE(settings_assets); }

void initSettingsAssets() {
  static const bool done = (initSettingsAssetsResource(), true);
  (void)done;
}
