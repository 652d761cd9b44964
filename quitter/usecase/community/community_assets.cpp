#include "quitter/usecase/community/community_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initCommunityAssetsResource() { Q_INIT_RESOURCE(community_assets); }

void initCommunityAssets() {
  static const bool done = (initCommunityAssetsResource(), true);
  (void)done;
}
