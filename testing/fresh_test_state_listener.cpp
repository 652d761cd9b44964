#include "testing/fresh_test_state_listener.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/service_registry.h"

void FreshTestStateListener::OnTestStart(const ::testing::TestInfo&) {
  if (m_homeGiven) return;
  m_home = std::make_unique<QTemporaryDir>();
  qputenv("VELMORA_HOME", m_home->path().toUtf8());
  // The watch link too: a test's phone never meets another process's watch.
  if (!m_linkGiven) qputenv("VELMORA_WATCH_LINK", (m_home->path() + "/watch_link").toUtf8());
}

void FreshTestStateListener::OnTestEnd(const ::testing::TestInfo&) {
  // Objects handed to deleteLater() still hold services: they go first.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ServiceRegistry::instance().reset();
  m_home.reset();
}
