#include "common/theme/cupertino_look.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"

bool needsCupertinoLook() {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<PlatformWrapper>()) return registry.get<PlatformWrapper>()->needsCupertinoUi();
  return PlatformWrapper().needsCupertinoUi();
}
