#include "quitter/usecase/ads/setup_ads.h"

void setupAds() {}
