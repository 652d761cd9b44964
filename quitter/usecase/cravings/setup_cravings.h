#pragma once

// Makes the quit tools' pictures available.
void setupCravings();
