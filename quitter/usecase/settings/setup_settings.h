#pragma once

// Registers the settings feature's services in the registry: the requests and use cases of the
// account's sessions, password and name, each made anew at every look-up.
void setupSettings();
