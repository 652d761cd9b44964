#pragma once

// Registers the health improvements' services and their turn in the schedule rebuild.
void setupHealth();
