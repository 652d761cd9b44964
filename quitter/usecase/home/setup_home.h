#pragma once

// Registers the home feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupHome();
