#pragma once

// Registers the ads feature's services: the ad service's availability, the interstitials, the
// consent form and the banner views.
void setupAds();
