/*
 * Looks the services up in the service registry, asking first whether they are registered so that
 * callers get null otherwise.
 */
#include "common/widget/scaffold/scaffold_services.h"

#include "platform/service_registry.h"

std::shared_ptr<ScaffoldServices> ScaffoldServices::registered() {
  if (!ServiceRegistry::instance().isRegistered<ScaffoldServices>()) return nullptr;
  return getIt<ScaffoldServices>();
}

#include "moc_scaffold_services.cpp"
