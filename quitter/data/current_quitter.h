#pragma once

#include <optional>

class Quitter;

// The quit data that running code reads: empty until QuitterDatabase has loaded or saved a
// record (and again after a registry reset). Lives on the UI thread; only QuitterDatabase sets it.
const std::optional<Quitter>& currentQuitter();
void setCurrentQuitter(std::optional<Quitter> quitter);
