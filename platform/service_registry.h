#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The app's one type-keyed registry of services: singletons, lazily created singletons,
// factories (a new object per request) and aliases (a second type for a registered object).
class ServiceRegistry {
 public:
  static ServiceRegistry& instance();

  template <class T>
  void registerSingleton(std::shared_ptr<T> object) {
    add(typeid(T), Kind::Singleton, nullptr, std::static_pointer_cast<void>(std::move(object)));
  }

  template <class T>
  void registerLazySingleton(std::function<std::shared_ptr<T>()> make) {
    add(typeid(T), Kind::LazySingleton, erase(std::move(make)), nullptr);
  }

  template <class T>
  void registerFactory(std::function<std::shared_ptr<T>()> make) {
    add(typeid(T), Kind::Factory, erase(std::move(make)), nullptr);
  }

  // Requests for Alias answer the object registered as Target (which must derive from Alias).
  template <class Alias, class Target>
  void registerAlias() {
    static_assert(std::is_base_of_v<Alias, Target>);
    add(typeid(Alias), Kind::Factory,
        [this] {
          return std::static_pointer_cast<void>(std::static_pointer_cast<Alias>(get<Target>()));
        },
        nullptr);
  }

  template <class T>
  std::shared_ptr<T> get() {
    return std::static_pointer_cast<T>(resolve(typeid(T)));
  }

  // The registered T, registering a lazily made one first when there is none. For process-wide
  // state reached without a set-up step (caches, the native host): it lives in the registry, so
  // a reset (as between tests) starts it afresh.
  template <class T>
  std::shared_ptr<T> getOrRegister(
      std::function<std::shared_ptr<T>()> make = [] { return std::make_shared<T>(); }) {
    if (!isRegistered<T>()) registerLazySingleton<T>(std::move(make));
    return get<T>();
  }

  template <class T>
  bool isRegistered() const {
    return m_entries.count(typeid(T)) > 0;
  }

  // Drops every registration; singletons go in the reverse order of registration.
  void reset();

 private:
  enum class Kind { Singleton, LazySingleton, Factory };
  struct Entry {
    Kind kind;
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> instance;
  };

  template <class T>
  static std::function<std::shared_ptr<void>()> erase(std::function<std::shared_ptr<T>()> make) {
    return [make = std::move(make)] { return std::static_pointer_cast<void>(make()); };
  }

  void add(std::type_index type, Kind kind, std::function<std::shared_ptr<void>()> make,
           std::shared_ptr<void> instance);
  std::shared_ptr<void> resolve(std::type_index type);

  std::unordered_map<std::type_index, Entry> m_entries;
  std::vector<std::type_index> m_order;
};

class ServiceNotRegistered : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
std::shared_ptr<T> getIt() {
  return ServiceRegistry::instance().get<T>();
}
