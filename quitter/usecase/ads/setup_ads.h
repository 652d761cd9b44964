#pragma once

// Registers the ads feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupAds();
