#pragma once

// Registers the community feature's services: the public profiles, the rooms, the rules gate
// and the nick, the chat's requests, stores and manager, and its part of sign-out.
void setupCommunity();
