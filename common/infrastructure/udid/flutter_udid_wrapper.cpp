#include "common/infrastructure/udid/flutter_udid_wrapper.h"

#include <optional>

#include "platform/service_registry.h"

namespace {
struct UdidSlot {
  std::optional<QString> udid;
};

std::optional<QString>& cachedUdid() {
  return ServiceRegistry::instance().getOrRegister<UdidSlot>()->udid;
}
}  // namespace

FlutterUdidWrapper::FlutterUdidWrapper(Source platformUdid)
    : m_platformUdid(std::move(platformUdid)) {}

QCoro::Task<QString> FlutterUdidWrapper::udid() const {
  // A copy: co_return moves from an lvalue, which would empty the slot.
  if (cachedUdid()) co_return QString(*cachedUdid());
  const QString udid = (co_await m_platformUdid()).trimmed();
  cachedUdid() = udid;
  co_return udid;
}

void FlutterUdidWrapper::forgetCachedUdid() { cachedUdid().reset(); }
