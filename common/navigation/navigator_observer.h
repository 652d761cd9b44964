#pragma once

class Route;

// Told of every change of a navigator's stack (screen-view reporting listens here).
class NavigatorObserver {
 public:
  virtual ~NavigatorObserver() = default;
  virtual void didPush(const Route& route, const Route* previousRoute) {
    (void)route;
    (void)previousRoute;
  }
  virtual void didPop(const Route& route, const Route* previousRoute) {
    (void)route;
    (void)previousRoute;
  }
  virtual void didRemove(const Route& route, const Route* previousRoute) {
    (void)route;
    (void)previousRoute;
  }
  virtual void didReplace(const Route* newRoute, const Route* oldRoute) {
    (void)newRoute;
    (void)oldRoute;
  }
};
