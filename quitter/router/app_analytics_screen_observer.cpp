#include "quitter/router/app_analytics_screen_observer.h"

#include <QMetaObject>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "quitter/router/app_analytics_route_settings.h"

AppAnalyticsScreenObserver::AppAnalyticsScreenObserver(Navigator* navigator,
                                                       LogScreenView logScreenView,
                                                       bool appHasHome, QObject* parent)
    : QObject(parent),
      m_navigator(navigator),
      m_logScreenView(std::move(logScreenView)),
      m_appHasHome(appHasHome) {
  if (m_navigator) m_navigator->addObserver(this);
}

AppAnalyticsScreenObserver::~AppAnalyticsScreenObserver() {
  if (m_navigator) m_navigator->removeObserver(this);
}

void AppAnalyticsScreenObserver::didPush(const Route& route, const Route*) { offer(route); }

void AppAnalyticsScreenObserver::didReplace(const Route* newRoute, const Route*) {
  if (newRoute) offer(*newRoute);
}

void AppAnalyticsScreenObserver::didPop(const Route&, const Route* previousRoute) {
  if (previousRoute) offer(*previousRoute);
}

void AppAnalyticsScreenObserver::offer(const Route& route) {
  const bool reportScheduled = m_pending.has_value();
  m_pending = Pending{route.completion(), route.settings()};
  if (!reportScheduled) {
    QMetaObject::invokeMethod(this, &AppAnalyticsScreenObserver::report, Qt::QueuedConnection);
  }
}

bool AppAnalyticsScreenObserver::isOnStack(const std::shared_ptr<RouteCompletion>& identity) const {
  if (!m_navigator || !identity) return false;
  for (const Route* route : m_navigator->routes()) {
    if (route->completion() == identity) return true;
  }
  return false;
}

void AppAnalyticsScreenObserver::report() {
  if (!m_pending) return;
  const Pending pending = std::move(*m_pending);
  m_pending.reset();
  if (!isOnStack(pending.identity.lock())) return;
  const auto names = analyticsScreenNamesOf(pending.settings, m_appHasHome);
  if (!names || !m_logScreenView) return;
  m_logScreenView(names->first, names->second);
}

#include "moc_app_analytics_screen_observer.cpp"
