#pragma once

#include <functional>

class QWidget;

// Registered by the app shell: makes the home screen, telling it whether this is the first
// launch after the onboarding.
struct HomeScreenBuilder {
  std::function<QWidget*(bool isFirstLaunch)> build;
};
