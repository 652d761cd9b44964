#pragma once

// Registers the community feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupCommunity();
