#pragma once

#include <QList>
#include <QMetaObject>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <vector>

#include "common/navigation/route.h"

class NavigatorObserver;
class QStackedLayout;

// A stack of routes; the top route's page fills the navigator. Pages belong to the navigator
// and are deleted when their route leaves the stack. When the app's language changes, each page
// that carries a recipe (PageRecipe) is made anew in the new language, in its place.
class Navigator : public QWidget {
  Q_OBJECT
 public:
  explicit Navigator(QWidget* parent = nullptr);
  ~Navigator() override;

  // The navigator that encloses `widget` (the nearest among its ancestors), or none.
  static Navigator* of(const QWidget* widget);

  // Each returns the completion of the new route.
  std::shared_ptr<RouteCompletion> push(std::unique_ptr<Route> route);
  // The replaced route completes without a value.
  std::shared_ptr<RouteCompletion> pushReplacement(std::unique_ptr<Route> route);
  // Every route below the new one leaves the stack and completes without a value.
  std::shared_ptr<RouteCompletion> pushAndRemoveAll(std::unique_ptr<Route> route);

  // True when more than the first route is on the stack.
  bool canPop() const { return m_routes.size() > 1; }
  // Pops the top route, completing it with `result`; false (and nothing happens) on the first.
  bool pop(std::optional<NavigationResult> result);

  int routeCount() const { return static_cast<int>(m_routes.size()); }
  const Route* currentRoute() const;
  QList<const Route*> routes() const;

  // The system's back (Escape, Alt+Left, the Back key, the mouse's back button): the top page's
  // own answer when it has one (SystemBackHandler), else the top route pops without a value.
  // Nothing on the first route: the app does not close on a back.
  void systemBack();

  void addObserver(NavigatorObserver* observer);
  void removeObserver(NavigatorObserver* observer);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void routesChanged();

 private:
  // The page of the topmost opaque route shows; overlay routes above it lie on top of it.
  void updateVisiblePages();
  // A picture of the top page when a transition will be played, else none.
  QPixmap snapshot();
  void playTransition(const QPixmap& leaving, const Route& moving, bool forward);
  void dispose(std::unique_ptr<Route> route, std::optional<NavigationResult> result);
  // What has the keyboard inside the top route's page, if anything.
  QWidget* focusInTopPage() const;
  // Each page with a recipe is replaced by a new one from it.
  void remakePages();

  QStackedLayout* m_stack;
  std::vector<std::unique_ptr<Route>> m_routes;
  QList<NavigatorObserver*> m_observers;
  QMetaObject::Connection m_scopeConnection;
};
