#include "platform/service_registry.h"

#include <string>

ServiceRegistry& ServiceRegistry::instance() {
  static ServiceRegistry registry;
  return registry;
}

void ServiceRegistry::add(std::type_index type, Kind kind,
                          std::function<std::shared_ptr<void>()> make,
                          std::shared_ptr<void> instance) {
  if (m_entries.count(type)) {
    throw std::logic_error(std::string("Service registered twice: ") + type.name());
  }
  m_entries.emplace(type, Entry{kind, std::move(make), std::move(instance)});
  m_order.push_back(type);
}

std::shared_ptr<void> ServiceRegistry::resolve(std::type_index type) {
  auto it = m_entries.find(type);
  if (it == m_entries.end()) {
    throw ServiceNotRegistered(std::string("Service not registered: ") + type.name());
  }
  Entry& entry = it->second;
  switch (entry.kind) {
    case Kind::Singleton:
      return entry.instance;
    case Kind::LazySingleton:
      if (!entry.instance) {
        auto made = entry.make();
        // make() may have registered or reset services: look the entry up again.
        auto again = m_entries.find(type);
        if (again == m_entries.end()) return made;
        if (!again->second.instance) again->second.instance = std::move(made);
        return again->second.instance;
      }
      return entry.instance;
    case Kind::Factory:
      return entry.make();
  }
  return nullptr;
}

void ServiceRegistry::reset() {
  // Take everything out first, so destructors that look services up find none.
  auto entries = std::move(m_entries);
  auto order = std::move(m_order);
  m_entries.clear();
  m_order.clear();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto found = entries.find(*it);
    if (found != entries.end()) found->second.instance.reset();
  }
}
