#pragma once

// Registers the settings feature's services: the widget page's analytics and the books search
// address.
void setupSettings();
