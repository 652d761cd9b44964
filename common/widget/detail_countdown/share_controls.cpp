#include "common/widget/detail_countdown/share_controls.h"

#include "platform/service_registry.h"

std::shared_ptr<ShareControls> ShareControls::registered() {
  if (!ServiceRegistry::instance().isRegistered<ShareControls>()) return nullptr;
  return getIt<ShareControls>();
}
