#pragma once

// Registers the settings feature's services in the registry, each made anew at every look-up:
// the widget page's analytics, the requests and use cases of the account's sessions, password and
// name, and the books search address.
void setupSettings();
