#include "quitter/usecase/live_sessions/live_sessions_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initLiveSessionsAssetsResource() { Q_INIT_RESOURCE(live_sessions_assets); }

void initLiveSessionsAssets() {
  static const bool done = (initLiveSessionsAssetsResource(), true);
  (void)done;
}
