#include "testing/fake_remote_config.h"

#include <stdexcept>

QCoro::Task<> FakeRemoteConfig::setDefaults(QJsonObject values) {
  calls << "setDefaults";
  defaults = std::move(values);
  co_return;
}

QCoro::Task<bool> FakeRemoteConfig::fetchAndActivate() {
  calls << "fetchAndActivate";
  co_await fetch();
  co_return co_await activate();
}

QCoro::Task<> FakeRemoteConfig::fetch() {
  calls << "fetch";
  if (failFetch) throw std::runtime_error("fetch failed");
  m_fetched = remoteValues;
  co_return;
}

QCoro::Task<bool> FakeRemoteConfig::activate() {
  calls << "activate";
  if (failActivate) throw std::runtime_error("activate failed");
  if (!m_fetched) co_return false;
  active = *m_fetched;
  m_fetched.reset();
  co_return true;
}

QJsonValue FakeRemoteConfig::value(const QString& key) const {
  const auto found = active.constFind(key);
  return found != active.constEnd() ? *found : defaults.value(key);
}
