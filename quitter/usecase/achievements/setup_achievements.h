#pragma once

// Registers the achievements' shared stores (the table of remaining times), their turn in the
// schedule rebuild and the pictures their notifications carry.
void setupAchievements();
