#pragma once

// Registers the live sessions feature's services: the requests, stores, repositories and use
// cases, the shared stores the home watches and the makers others use (api/).
void setupLiveSessions();
