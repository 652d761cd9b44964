#include "common/navigation/app_navigator.h"

#include <QDebug>
#include <stdexcept>

#include "common/common_log.h"
#include "common/navigation/home_screen_builder.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route_settings_provider.h"
#include "platform/service_registry.h"

namespace {

RouteSettings settingsFor(const QWidget* screen, const std::optional<QString>& name) {
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<RouteSettingsProvider>()) {
    return registry.get<RouteSettingsProvider>()->settingsFor(screen, name);
  }
  return RouteSettings{name, std::nullopt};
}

}  // namespace

AppNavigator::AppNavigator(QWidget* context) : m_context(context) {}

std::shared_ptr<RouteCompletion> AppNavigator::pushRoute(QWidget* screen,
                                                         std::optional<QString> name, Mode mode,
                                                         RouteTransition transition) {
  Navigator* navigator = Navigator::of(m_context);
  if (!navigator || !screen) {
    qCWarning(lcNavigation) << "AppNavigator: nothing to push or no navigator around the context";
    delete screen;
    return nullptr;
  }
  RouteSettings settings;
  try {
    settings = settingsFor(screen, name);
  } catch (const std::exception& e) {
    qCWarning(lcNavigation) << "AppNavigator: push failed:" << e.what();
    delete screen;
    return nullptr;
  }
  auto route = std::make_unique<Route>(screen, std::move(settings), transition);
  switch (mode) {
    case Mode::replace:
      return navigator->pushReplacement(std::move(route));
    case Mode::removeAll:
      return navigator->pushAndRemoveAll(std::move(route));
    case Mode::push:
      break;
  }
  return navigator->push(std::move(route));
}

QCoro::Task<AppNavigator::MaybeResult> AppNavigator::push(QWidget* screen) {
  auto completion = pushRoute(screen, std::nullopt, Mode::push, RouteTransition::page);
  if (!completion) co_return NavigationResult::error();
  co_return co_await *completion;
}

QCoro::Task<AppNavigator::MaybeResult> AppNavigator::pushReplacement(QWidget* screen) {
  auto completion = pushRoute(screen, std::nullopt, Mode::replace, RouteTransition::page);
  if (!completion) co_return NavigationResult::error();
  co_return co_await *completion;
}

QCoro::Task<AppNavigator::MaybeResult> AppNavigator::pushAndRemoveTheWholeStack(
    QWidget* screen, std::optional<QString> path) {
  auto completion = pushRoute(screen, std::move(path), Mode::removeAll, RouteTransition::page);
  if (!completion) co_return NavigationResult::error();
  co_return co_await *completion;
}

QCoro::Task<AppNavigator::MaybeResult> AppNavigator::pushHomeAndRemoveTheWholeStack(
    bool isFirstLaunch) {
  QWidget* home = nullptr;
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<HomeScreenBuilder>()) {
    home = registry.get<HomeScreenBuilder>()->build(isFirstLaunch);
  }
  return pushAndRemoveTheWholeStack(home, QStringLiteral("/"));
}

QCoro::Task<> AppNavigator::pushAndReturnTheResult(QWidget* screen) {
  QPointer<Navigator> navigator = Navigator::of(m_context);
  auto completion = pushRoute(screen, std::nullopt, Mode::push, RouteTransition::page);
  MaybeResult result = NavigationResult::cancelled();
  if (completion) result = co_await *completion;
  popOn(navigator, std::move(result));
}

QCoro::Task<AppNavigator::MaybeResult> AppNavigator::pushFadeAnimation(QWidget* screen) {
  auto completion = pushRoute(screen, std::nullopt, Mode::push, RouteTransition::fade);
  if (!completion) throw std::runtime_error("AppNavigator: the fade route could not be pushed");
  co_return co_await *completion;
}

void AppNavigator::pop(MaybeResult result) { popOn(Navigator::of(m_context), std::move(result)); }

void AppNavigator::popOn(Navigator* navigator, MaybeResult result) {
  if (!navigator) {
    qCWarning(lcNavigation) << "AppNavigator: no navigator to pop";
    return;
  }
  if (navigator->pop(std::move(result))) return;
  // The first route: the app is asked to close, which its window does.
  if (QWidget* window = navigator->window()) window->close();
}

void AppNavigator::popDone(QVariant data) { pop(NavigationResult::done(std::move(data))); }
