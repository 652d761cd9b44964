#pragma once

// Registers the achievements' services and their turn in the schedule rebuild.
void setupAchievements();
