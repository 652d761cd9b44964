#pragma once

// Registers the credentials feature's services, screens and route answers. Nothing yet:
// the feature is still to come.
void setupCredentials();
