#pragma once

// Registers the rating prompt's services: the user's eligibility and the prompt's conditions
// (one of each for the process) and the rating manager.
void setupAppstoreRating();
