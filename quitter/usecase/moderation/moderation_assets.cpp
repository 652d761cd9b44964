#include "quitter/usecase/moderation/moderation_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initModerationAssetsResource() { Q_INIT_RESOURCE(moderation_assets); }

void initModerationAssets() {
  static const bool done = (initModerationAssetsResource(), true);
  (void)done;
}
