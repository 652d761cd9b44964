#pragma once

// Registers the account's services: the session store (also as SessionProvider), the account
// requests and the sign-in use cases.
void setupCredentials();
