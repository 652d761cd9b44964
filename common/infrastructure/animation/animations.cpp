#include "common/infrastructure/animation/animations.h"

#include <QGuiApplication>
#include <optional>

#include "platform/service_registry.h"

namespace {
struct AnimationsOverride {
  std::optional<bool> enabled;
};

std::optional<bool>& forcedAnimations() {
  return ServiceRegistry::instance().getOrRegister<AnimationsOverride>()->enabled;
}
}  // namespace

bool Animations::enabled() {
  if (const auto& forced = forcedAnimations()) return *forced;
  return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void Animations::setEnabled(bool enabled) { forcedAnimations() = enabled; }
