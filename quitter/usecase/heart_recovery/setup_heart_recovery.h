#pragma once

// Registers the heart recovery feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupHeartRecovery();
