#pragma once

// Registers the settings feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupSettings();
