#pragma once

// Registers the course feature's services: the course and its look-up, reading progress,
// analytics, share addresses and the dictionary.
void setupCourse();
