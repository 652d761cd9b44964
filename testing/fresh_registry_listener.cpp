#include "testing/fresh_registry_listener.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/service_registry.h"

void FreshRegistryListener::OnTestEnd(const ::testing::TestInfo&) {
  // Objects handed to deleteLater() still hold services: they go first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ServiceRegistry::instance().reset();
}
