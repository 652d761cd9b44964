#include "common/infrastructure/animation/animations.h"

#include <QGuiApplication>
#include <optional>

namespace {
std::optional<bool> g_enabled;
}

bool Animations::enabled() {
  if (g_enabled) return *g_enabled;
  return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void Animations::setEnabled(bool enabled) { g_enabled = enabled; }
