#pragma once

// Registers the heart recovery feature's services: the sample sync (one instance), the mapper,
// the repository and the use case (factories) and the health card's factory.
void setupHeartRecovery();
