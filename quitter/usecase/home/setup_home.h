#pragma once

// Registers the home feature's services: the card order and its pictures.
void setupHome();
