#pragma once

// Makes the quit tools' pictures available and offers the questionnaire its quitline page.
void setupCravings();
