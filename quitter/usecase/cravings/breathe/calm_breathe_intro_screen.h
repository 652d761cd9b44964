#pragma once

#include <QWidget>

// Explains box breathing in four steps; its start button opens the exercise sized for the
// window.
class CalmBreatheIntroScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CalmBreatheIntroScreen(QWidget* parent = nullptr);
};
