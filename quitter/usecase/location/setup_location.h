#pragma once

// Registers the location record's repository (one per process) and its use case.
void setupLocation();
