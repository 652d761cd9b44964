#include "quitter/usecase/ads/ads_log.h"

Q_LOGGING_CATEGORY(lcAds, "velmora.ads", QtWarningMsg)
