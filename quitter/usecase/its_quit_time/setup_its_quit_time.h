#pragma once

// Registers the quit-time notice as its turn in the schedule rebuild.
void setupItsQuitTime();
