#pragma once

// Registers the special days' services, their turn in the schedule rebuild and their pictures.
void setupSpecialdays();
