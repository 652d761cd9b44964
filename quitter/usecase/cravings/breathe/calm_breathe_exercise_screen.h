#pragma once

#include <QWidget>

class CalmBreatheCircle;
class CalmBreatheModel;
class QPropertyAnimation;
class QTimer;
class ThemedTextLabel;

// Paces the user through the box-breathing rhythm: the circle, the 64-second countdown and the
// step's title and instruction. `screenWidth` and `screenHeight` are the device's logical size.
class CalmBreatheExerciseScreen : public QWidget {
  Q_OBJECT
 public:
  CalmBreatheExerciseScreen(double screenWidth, double screenHeight, QWidget* parent = nullptr);
  ~CalmBreatheExerciseScreen() override;

  CalmBreatheModel* model() const { return m_model; }
  bool usesHorizontalLayout() const { return m_horizontal; }
  double progressBarOpacity() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refresh();
  void layoutArea();
  void logCalmBreatheExerciseStarted() const;

  CalmBreatheModel* m_model;
  QWidget* m_area;
  CalmBreatheCircle* m_circle;
  ThemedTextLabel* m_countdown;
  QWidget* m_stepText;
  ThemedTextLabel* m_stepTitle;
  ThemedTextLabel* m_stepInstruction;
  QPropertyAnimation* m_stepFade;
  QTimer* m_frames;
  bool m_horizontal = false;
};
