#pragma once

// Registers the live sessions feature's services: for now the remote switch, the banner state
// and stand-ins of the use cases others call (api/).
void setupLiveSessions();
