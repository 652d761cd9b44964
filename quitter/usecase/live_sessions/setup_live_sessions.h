#pragma once

// Registers the live sessions feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupLiveSessions();
