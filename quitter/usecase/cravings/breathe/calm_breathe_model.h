#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/scheduler.h"
#include "quitter/usecase/cravings/breathe/breathe_step.h"

class TimeProvider;

// The breathing rhythm on an injected clock: a 4-second controller that grows the circle on each
// inhale and shrinks it on each exhale, 4-second holds between them, and a 64-second countdown.
// Every run carries a generation, so that waits of a stopped run never touch a later one.
class CalmBreatheModel : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kPhase{4000};
  static constexpr int kRunSeconds = 64;
  static constexpr double kMinCircleSize = 100.0;
  // The ring fades out over the first pixels of the next size change.
  static constexpr double kRingFadeDistance = 48.0;

  // `onRunStarted` reports each start (analytics).
  CalmBreatheModel(double maxCircleSize, std::shared_ptr<TimeProvider> clock,
                   std::shared_ptr<Scheduler> scheduler, std::function<void()> onRunStarted,
                   QObject* parent = nullptr);
  ~CalmBreatheModel() override;

  // min(min(width, height) − 80, 340).
  static double maxCircleSizeFor(double screenWidth, double screenHeight);
  // A screen whose height cannot hold the circle and its texts lays them side by side.
  static bool useHorizontalLayout(double maxCircleSize, double availableHeight);
  // The largest circle the layout can draw.
  static double layoutMaximum(double maxCircleSize, double availableHeight);
  // The circle to draw for an animated size, scaled into the layout maximum.
  static double drawnDiameter(double animatedSize, double maxCircleSize, double layoutMaximum);
  // "mm:ss".
  static QString countdownText(int seconds);

  // A tap on the circle: starts when idle or finished, stops otherwise.
  void tap();
  void startCalmBreathing();
  void stopCalmBreathing();

  BreatheStep step() const { return m_step; }
  bool firstInhale() const { return m_firstInhale; }
  int countdownSeconds() const { return m_seconds; }
  bool countdownRunning() const { return m_countdownRunning; }
  double maxCircleSize() const { return m_maxCircleSize; }
  // The controller's value now, 0 (smallest) to 1 (largest).
  double controllerValue() const;
  double animatedSize() const;
  // 1, 2, 3, 4 while growing; 5, 4, 3, 2 while shrinking.
  int count() const;
  double progressBarOpacity() const;
  // The hold ring's progress, 0 to 1: it fills over each hold.
  double holdProgress() const;
  // The controller moves: the screen repaints on each frame.
  bool isAnimating() const { return m_direction != 0; }

 signals:
  void changed();

 private:
  void setStep(BreatheStep step);
  // Runs the controller towards 1 (`direction` 1) or 0 (-1) from where it is.
  void run(int direction);
  void freeze();
  void onRunOut(quint64 generation, int direction);
  void afterHold(quint64 generation, BreatheStep next, int direction);
  void startCountdown();
  void tick(quint64 generation);
  void finish();
  void cancelCountdown();
  void cancelPending();

  double m_maxCircleSize;
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<Scheduler> m_scheduler;
  std::function<void()> m_onRunStarted;

  BreatheStep m_step = BreatheStep::idle;
  bool m_firstInhale = true;
  int m_seconds = kRunSeconds;
  bool m_countdownRunning = false;
  quint64 m_generation = 0;

  // The controller: its value at `m_since`, and its direction since then (0: standing).
  double m_value = 0.0;
  int m_direction = 0;
  QDateTime m_since;
  QDateTime m_holdSince;
  std::optional<Scheduler::Id> m_runOut;
  std::optional<Scheduler::Id> m_hold;
  std::optional<Scheduler::Id> m_tick;
};
