#pragma once

#include <QPointer>
#include <QWidget>

// The home screen while it is open: notification schedulers take their texts from it, and
// scheduling stops once it is gone. The home screen sets it when it is created.
class HomeScreenContext {
 public:
  void set(QWidget* homeScreen) { m_homeScreen = homeScreen; }
  // None once the home screen is gone.
  QWidget* get() const { return m_homeScreen; }
  bool isMounted() const { return !m_homeScreen.isNull(); }

 private:
  QPointer<QWidget> m_homeScreen;
};
