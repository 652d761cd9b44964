#pragma once

#include <QLoggingCategory>

// The log category of the ads ("velmora.ads"): what the ad service did, at debug level.
Q_DECLARE_LOGGING_CATEGORY(lcAds)
