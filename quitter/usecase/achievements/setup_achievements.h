#pragma once

// Registers the achievements' shared stores: the user's money goals and the table of remaining
// times.
void setupAchievements();
