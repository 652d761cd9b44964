#include "quitter/data/current_quitter.h"

#include "platform/service_registry.h"
#include "quitter/data/quitter.h"

namespace {
struct CurrentQuitterSlot {
  std::optional<Quitter> quitter;
};

std::optional<Quitter>& storage() {
  return ServiceRegistry::instance().getOrRegister<CurrentQuitterSlot>()->quitter;
}
}  // namespace

const std::optional<Quitter>& currentQuitter() { return storage(); }

void setCurrentQuitter(std::optional<Quitter> quitter) { storage() = std::move(quitter); }
