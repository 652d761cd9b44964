#include "common/navigation/navigator.h"

#include <QApplication>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <QStackedLayout>

#include "common/infrastructure/animation/animations.h"
#include "common/navigation/navigator_observer.h"
#include "common/navigation/page_recipe.h"
#include "common/navigation/page_transition_overlay.h"
#include "common/navigation/system_back_handler.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme_data.h"

Navigator::Navigator(QWidget* parent) : QWidget(parent), m_stack(new QStackedLayout(this)) {
  m_stack->setContentsMargins(0, 0, 0, 0);
  // A desktop's back: wherever the keyboard is in the window, unless a field wants the key.
  for (const QKeySequence& back : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
                                   QKeySequence(Qt::Key_Back)}) {
    auto* shortcut = new QShortcut(back, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &Navigator::systemBack);
  }
  // The mouse's back button, over whichever widget the pointer is.
  qApp->installEventFilter(this);
}

Navigator::~Navigator() {
  // Whoever still waits for a route hears that it closed without a value.
  for (auto& route : m_routes) route->completion()->complete(std::nullopt);
}

Navigator* Navigator::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* navigator = qobject_cast<Navigator*>(const_cast<QWidget*>(w))) return navigator;
  }
  return nullptr;
}

const Route* Navigator::currentRoute() const {
  return m_routes.empty() ? nullptr : m_routes.back().get();
}

QList<const Route*> Navigator::routes() const {
  QList<const Route*> list;
  for (const auto& route : m_routes) list.append(route.get());
  return list;
}

void Navigator::systemBack() {
  if (m_routes.empty()) return;
  QWidget* page = m_routes.back()->page();
  if (auto* handler = dynamic_cast<SystemBackHandler*>(page)) {
    handler->handleSystemBack();
    return;
  }
  pop(std::nullopt);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || static_cast<QMouseEvent*>(event)->button() != Qt::BackButton ||
      Navigator::of(widget) != this) {
    return false;
  }
  if (event->type() == QEvent::MouseButtonPress) systemBack();
  return true;
}

QWidget* Navigator::focusInTopPage() const {
  QWidget* focused = window()->focusWidget();
  QWidget* page = m_routes.empty() ? nullptr : m_routes.back()->page();
  return page && focused && page->isAncestorOf(focused) ? focused : nullptr;
}

void Navigator::addObserver(NavigatorObserver* observer) { m_observers.append(observer); }
void Navigator::removeObserver(NavigatorObserver* observer) { m_observers.removeAll(observer); }

void Navigator::updateVisiblePages() {
  auto firstShown = m_routes.end();
  while (firstShown != m_routes.begin()) {
    --firstShown;
    if ((*firstShown)->transition() != RouteTransition::overlay) break;
  }
  for (auto it = m_routes.begin(); it != m_routes.end(); ++it) {
    QWidget* page = (*it)->page();
    if (!page) continue;
    if ((*it)->transition() != RouteTransition::overlay) {
      if (m_stack->indexOf(page) < 0) m_stack->addWidget(page);
      if (it == firstShown) m_stack->setCurrentWidget(page);
      continue;
    }
    if (page->parentWidget() != this) page->setParent(this);
    if (it < firstShown) {
      page->hide();
      continue;
    }
    page->setGeometry(rect());
    page->show();
    page->raise();
  }
}

bool Navigator::event(QEvent* event) {
  if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange) {
    disconnect(m_scopeConnection);
    m_scopeConnection = connect(AppScope::of(this), &AppScope::localizationsChanged, this,
                                &Navigator::remakePages);
  }
  return QWidget::event(event);
}

void Navigator::remakePages() {
  for (auto& route : m_routes) {
    QWidget* old = route->page();
    const PageRecipe* recipe = PageRecipe::of(old);
    if (!recipe) continue;
    QWidget* page = recipe->make();
    if (!page) continue;
    route->setPage(page);
    if (const int at = m_stack->indexOf(old); at >= 0) {
      const bool current = m_stack->currentWidget() == old;
      m_stack->insertWidget(at, page);
      if (current) m_stack->setCurrentWidget(page);
      m_stack->removeWidget(old);
    }
    old->hide();
    old->deleteLater();
  }
  updateVisiblePages();
}

void Navigator::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (const auto& route : m_routes) {
    if (route->transition() == RouteTransition::overlay && route->page()) {
      route->page()->setGeometry(rect());
    }
  }
}

QPixmap Navigator::snapshot() {
  for (auto* running : findChildren<PageTransitionOverlay*>(Qt::FindDirectChildrenOnly)) {
    running->hide();
    running->deleteLater();
  }
  if (!Animations::enabled() || !isVisible() || m_routes.empty()) return {};
  return m_routes.back()->page()->grab();
}

void Navigator::playTransition(const QPixmap& leaving, const Route& moving, bool forward) {
  // Dialogs and sheets come and go over the page, which does not move.
  if (moving.transition() == RouteTransition::overlay) return;
  if (leaving.isNull() || m_routes.empty()) return;
  QWidget* arriving = m_routes.back()->page();
  arriving->setGeometry(rect());
  using Kind = PageTransitionOverlay::Kind;
  Kind kind = Kind::fade;
  if (moving.transition() == RouteTransition::page) {
    kind = AppThemeData::of(this).pageTransition == PageTransition::cupertinoSlide
               ? Kind::cupertinoSlide
               : Kind::zoom;
  }
  new PageTransitionOverlay(this, leaving, arriving->grab(), kind, forward);
}

void Navigator::dispose(std::unique_ptr<Route> route, std::optional<NavigationResult> result) {
  if (QWidget* page = route->page()) {
    m_stack->removeWidget(page);
    page->hide();
    page->deleteLater();
  }
  route->completion()->complete(std::move(result));
}

std::shared_ptr<RouteCompletion> Navigator::push(std::unique_ptr<Route> route) {
  auto completion = route->completion();
  const QPixmap leaving = snapshot();
  if (!m_routes.empty()) m_routes.back()->setFocusBeforeCovered(focusInTopPage());
  const Route* previous = currentRoute();
  m_routes.push_back(std::move(route));
  Route& pushed = *m_routes.back();
  updateVisiblePages();
  playTransition(leaving, pushed, true);
  for (auto* observer : m_observers) observer->didPush(pushed, previous);
  emit routesChanged();
  return completion;
}

std::shared_ptr<RouteCompletion> Navigator::pushReplacement(std::unique_ptr<Route> route) {
  if (m_routes.empty()) return push(std::move(route));
  auto completion = route->completion();
  const QPixmap leaving = snapshot();
  std::unique_ptr<Route> old = std::move(m_routes.back());
  m_routes.back() = std::move(route);
  Route& pushed = *m_routes.back();
  updateVisiblePages();
  playTransition(leaving, pushed, true);
  for (auto* observer : m_observers) observer->didReplace(&pushed, old.get());
  dispose(std::move(old), std::nullopt);
  emit routesChanged();
  return completion;
}

std::shared_ptr<RouteCompletion> Navigator::pushAndRemoveAll(std::unique_ptr<Route> route) {
  auto completion = route->completion();
  const QPixmap leaving = snapshot();
  std::vector<std::unique_ptr<Route>> removed = std::move(m_routes);
  m_routes.clear();
  const Route* previous = removed.empty() ? nullptr : removed.back().get();
  m_routes.push_back(std::move(route));
  Route& pushed = *m_routes.back();
  updateVisiblePages();
  playTransition(leaving, pushed, true);
  for (auto* observer : m_observers) observer->didPush(pushed, previous);
  while (!removed.empty()) {
    std::unique_ptr<Route> gone = std::move(removed.back());
    removed.pop_back();
    for (auto* observer : m_observers) observer->didRemove(*gone, &pushed);
    dispose(std::move(gone), std::nullopt);
  }
  emit routesChanged();
  return completion;
}

bool Navigator::pop(std::optional<NavigationResult> result) {
  if (!canPop()) return false;
  const QPixmap leaving = snapshot();
  std::unique_ptr<Route> popped = std::move(m_routes.back());
  m_routes.pop_back();
  Route& current = *m_routes.back();
  updateVisiblePages();
  playTransition(leaving, *popped, false);
  for (auto* observer : m_observers) observer->didPop(*popped, &current);
  // The keyboard goes back to where it was before the route went over this one (the completion
  // below may already move it on).
  const QPointer<QWidget> focus = current.focusBeforeCovered();
  if (QWidget* page = popped->page()) page->hide();
  if (focus && focus->isVisible()) focus->setFocus(Qt::OtherFocusReason);
  dispose(std::move(popped), std::move(result));
  emit routesChanged();
  return true;
}

#include "moc_navigator.cpp"
