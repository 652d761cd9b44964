#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "common/navigation/navigator_observer.h"
#include "common/navigation/route_settings.h"

class Navigator;
class RouteCompletion;

// Reports each screen that becomes visible as a screen view. Several changes within one turn
// of the event loop make one report, for the last route offered, and only while that route is
// still on the stack.
class AppAnalyticsScreenObserver : public QObject, public NavigatorObserver {
  Q_OBJECT
 public:
  using LogScreenView = std::function<void(const QString& screenClass, const QString& screenName)>;

  // `appHasHome`: the app's first page is its home screen (the welcome screen).
  AppAnalyticsScreenObserver(Navigator* navigator, LogScreenView logScreenView, bool appHasHome,
                             QObject* parent = nullptr);
  ~AppAnalyticsScreenObserver() override;

  void didPush(const Route& route, const Route* previousRoute) override;
  void didReplace(const Route* newRoute, const Route* oldRoute) override;
  void didPop(const Route& route, const Route* previousRoute) override;

 private:
  void offer(const Route& route);
  void report();
  bool isOnStack(const std::shared_ptr<RouteCompletion>& identity) const;

  struct Pending {
    std::weak_ptr<RouteCompletion> identity;
    RouteSettings settings;
  };
  QPointer<Navigator> m_navigator;
  LogScreenView m_logScreenView;
  bool m_appHasHome;
  std::optional<Pending> m_pending;
};
