#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "common/navigation/navigation_result.h"

class Navigator;
class RouteCompletion;
class QWidget;
enum class RouteTransition;

// The one way screens move between each other, made on the spot around a widget
// (`AppNavigator(this).push(new SomeScreen)`) and acting on the navigator that encloses it. A
// pushed screen belongs to the navigator. Pushes complete with what the screen pops with, none
// when it closes without a value, or the error result when the push failed.
class AppNavigator {
 public:
  using MaybeResult = std::optional<NavigationResult>;

  explicit AppNavigator(QWidget* context);

  QCoro::Task<MaybeResult> push(QWidget* screen);
  // The replaced route completes without a value.
  QCoro::Task<MaybeResult> pushReplacement(QWidget* screen);
  // The new route is left alone on the stack; `path` names it.
  QCoro::Task<MaybeResult> pushAndRemoveTheWholeStack(QWidget* screen,
                                                      std::optional<QString> path = {});
  // The home screen alone on the stack, named "/".
  QCoro::Task<MaybeResult> pushHomeAndRemoveTheWholeStack(bool isFirstLaunch = false);
  // Waits for the pushed screen to close, then closes the current screen with the same value.
  QCoro::Task<> pushAndReturnTheResult(QWidget* screen);
  // A cross-fade instead of the page transition; a failure is thrown, not turned into a result.
  QCoro::Task<MaybeResult> pushFadeAnimation(QWidget* screen);

  // Pops the top route with `result`; on the first route asks the system to close the app.
  void pop(MaybeResult result = NavigationResult::cancelled());
  void popDone(QVariant data = {});

 private:
  enum class Mode { push, replace, removeAll };
  // The new route's completion; none when the push failed.
  std::shared_ptr<RouteCompletion> pushRoute(QWidget* screen, std::optional<QString> name,
                                             Mode mode, RouteTransition transition);
  static void popOn(Navigator* navigator, MaybeResult result);

  QPointer<QWidget> m_context;
};
