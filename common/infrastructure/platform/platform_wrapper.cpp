#include "common/infrastructure/platform/platform_wrapper.h"

namespace {
std::optional<WrappedPlatform> realPlatform() {
  const QString chosen = qEnvironmentVariable("VELMORA_PLATFORM", "ios").toLower();
  if (chosen == "ios") return WrappedPlatform::iOS;
  if (chosen == "android") return WrappedPlatform::android;
  if (chosen == "macos") return WrappedPlatform::macOS;
  return std::nullopt;  // unknown: every platform question answers false
}
}  // namespace

PlatformWrapper::PlatformWrapper(QObject* parent) : QObject(parent), m_real(realPlatform()) {}

bool PlatformWrapper::is(WrappedPlatform platform) const {
  const auto current = m_override ? m_override : m_real;
  return current == platform;
}

void PlatformWrapper::overrideWrappedPlatform(std::optional<WrappedPlatform> platform) {
  m_override = platform;
  emit changed();
}

#include "moc_platform_wrapper.cpp"
