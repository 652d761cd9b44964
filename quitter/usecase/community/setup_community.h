#pragma once

// Registers the community feature's services: for now the last chat message and a stand-in
// of its fetch (api/).
void setupCommunity();
