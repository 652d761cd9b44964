#pragma once

// Puts the buddies' stores, requests, use cases and widgets in the service registry, and their
// clean-up at sign-out in the account's session hooks.
void setupBuddies();
