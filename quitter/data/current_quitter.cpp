#include "quitter/data/current_quitter.h"

#include "quitter/data/quitter.h"

namespace {
std::optional<Quitter>& storage() {
  static std::optional<Quitter> current;
  return current;
}
}  // namespace

const std::optional<Quitter>& currentQuitter() { return storage(); }

void setCurrentQuitter(std::optional<Quitter> quitter) { storage() = std::move(quitter); }
