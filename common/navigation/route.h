#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "common/navigation/route_completion.h"
#include "common/navigation/route_settings.h"

// How a route's page comes in and goes out.
enum class RouteTransition {
  page,  // the platform's standard page transition (the theme's)
  fade,  // a plain cross-fade over an opaque black barrier, 300 ms each way
  overlay,  // over the route below, which stays visible (dialogs, bottom sheets)
};

// One entry of a navigator's stack: a page widget, its settings and its completion.
class Route {
 public:
  Route(QWidget* page, RouteSettings settings, RouteTransition transition = RouteTransition::page)
      : m_page(page),
        m_settings(std::move(settings)),
        m_transition(transition),
        m_completion(std::make_shared<RouteCompletion>()) {}

  QWidget* page() const { return m_page; }
  // The page made anew (as in another language); the navigator swaps the widgets.
  void setPage(QWidget* page) { m_page = page; }
  const RouteSettings& settings() const { return m_settings; }
  RouteTransition transition() const { return m_transition; }
  const std::shared_ptr<RouteCompletion>& completion() const { return m_completion; }
  // What had the keyboard in this route's page when a route was pushed over it.
  QWidget* focusBeforeCovered() const { return m_focusBeforeCovered; }
  void setFocusBeforeCovered(QWidget* widget) { m_focusBeforeCovered = widget; }

 private:
  QPointer<QWidget> m_page;
  RouteSettings m_settings;
  RouteTransition m_transition;
  std::shared_ptr<RouteCompletion> m_completion;
  QPointer<QWidget> m_focusBeforeCovered;
};
