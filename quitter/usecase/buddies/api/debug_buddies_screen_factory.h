#pragma once

#include <QWidget>
#include <functional>

// Makes the developer tools' page of the buddy invitations; registered by the buddies feature,
// which alone reaches the invitations and their answers.
class DebugBuddiesScreenFactory {
 public:
  using Make = std::function<QWidget*()>;
  DebugBuddiesScreenFactory(Make make, Make makeSample)
      : m_make(std::move(make)), m_makeSample(std::move(makeSample)) {}

  QWidget* create() const { return m_make(); }
  // Signed in with made-up invitations, for the gallery.
  QWidget* createSample() const { return m_makeSample(); }

 private:
  Make m_make;
  Make m_makeSample;
};
