#include "quitter/usecase/cravings/setup_cravings.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initCravingsAssetsResource() { Q_INIT_RESOURCE(cravings_assets); }

void setupCravings() { initCravingsAssetsResource(); }
