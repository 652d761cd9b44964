#pragma once

// Registers the ads feature's services: for now stand-ins of the interstitials, the consent
// form and the rating prompt that show nothing (api/).
void setupAds();
