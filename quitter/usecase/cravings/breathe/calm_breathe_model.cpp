/*
 * Drives the breathing run: breathe in, hold, breathe out, hold, repeated until a countdown in
 * seconds reaches 0 or a tap stops it. Two chains of scheduled waits share the state: run,
 * onRunOut and afterHold take turns on the phases, while startCountdown and tick count down to
 * finish. The position between 0 and 1 isn't stepped by a timer but worked out from the clock on
 * each read, and size, count and ring fade derive from it. m_generation marks the current run, so
 * a wait from an earlier one returns without effect.
 */
#include "quitter/usecase/cravings/breathe/calm_breathe_model.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>
#include <cmath>

#include "platform/time_provider.h"

namespace {

QEasingCurve breatheCubicCurve(double x1, double y1, double x2, double y2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1.0, 1.0));
  return curve;
}

const QEasingCurve& breatheSizeCurve() {
  static const QEasingCurve curve = breatheCubicCurve(0.42, 0.0, 0.58, 1.0);
  return curve;
}

const QEasingCurve& breatheRingCurve() {
  static const QEasingCurve curve = breatheCubicCurve(0.25, 0.1, 0.25, 1.0);
  return curve;
}

double breatheFraction(const QDateTime& since, const QDateTime& now) {
  const double elapsed = static_cast<double>(since.msecsTo(now));
  // Clamping covers a read after the phase has ended and a clock that was set back.
  return std::clamp(elapsed / static_cast<double>(CalmBreatheModel::kPhase.count()), 0.0, 1.0);
}

}  // namespace

CalmBreatheModel::CalmBreatheModel(double maxCircleSize, std::shared_ptr<TimeProvider> clock,
                                   std::shared_ptr<Scheduler> scheduler,
                                   std::function<void()> onRunStarted, QObject* parent)
    : QObject(parent),
      m_maxCircleSize(maxCircleSize),
      m_clock(std::move(clock)),
      m_scheduler(std::move(scheduler)),
      m_onRunStarted(std::move(onRunStarted)) {}

CalmBreatheModel::~CalmBreatheModel() {
  // The scheduled functions capture this, so none may outlive the model.
  cancelPending();
  cancelCountdown();
}

double CalmBreatheModel::maxCircleSizeFor(double screenWidth, double screenHeight) {
  return std::min(std::min(screenWidth, screenHeight) - 80.0, 340.0);
}

bool CalmBreatheModel::useHorizontalLayout(double maxCircleSize, double availableHeight) {
  return maxCircleSize + 200.0 > availableHeight;
}

double CalmBreatheModel::layoutMaximum(double maxCircleSize, double availableHeight) {
  if (!useHorizontalLayout(maxCircleSize, availableHeight)) return maxCircleSize;
  return std::min(availableHeight - 40.0, maxCircleSize);
}

double CalmBreatheModel::drawnDiameter(double animatedSize, double maxCircleSize,
                                       double layoutMaximum) {
  // Only the growth above kMinCircleSize is scaled. At full size with a layout maximum under
  // maxCircleSize, the result passes that maximum a little and the clamp cuts it; the inner max
  // keeps the upper bound from falling below the lower, which std::clamp doesn't allow.
  const double scaled =
      (animatedSize - kMinCircleSize) * (layoutMaximum / maxCircleSize) + kMinCircleSize;
  return std::clamp(scaled, kMinCircleSize, std::max(kMinCircleSize, layoutMaximum));
}

QString CalmBreatheModel::countdownText(int seconds) {
  return QStringLiteral("%1:%2")
      .arg(seconds / 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void CalmBreatheModel::tap() {
  if (m_step == BreatheStep::idle || m_step == BreatheStep::finished) {
    startCalmBreathing();
  } else {
    stopCalmBreathing();
  }
}

void CalmBreatheModel::startCalmBreathing() {
  // The number is raised first because run and startCountdown store it in their waits.
  ++m_generation;
  cancelPending();
  if (m_onRunStarted) m_onRunStarted();
  setStep(BreatheStep::breatheIn);
  run(1);
  startCountdown();
  emit changed();
}

void CalmBreatheModel::stopCalmBreathing() {
  ++m_generation;
  cancelPending();
  setStep(BreatheStep::idle);
  // cancelPending has just frozen the circle where it stood, so the reset to 0 must come after it.
  m_value = 0.0;
  m_direction = 0;
  m_firstInhale = true;
  cancelCountdown();
  m_seconds = kRunSeconds;
  m_countdownRunning = false;
  emit changed();
}

double CalmBreatheModel::controllerValue() const {
  // While moving, m_value holds the position at m_since. From 0.25 upwards, half a phase later
  // gives 0.75.
  if (m_direction == 0) return m_value;
  const double moved = breatheFraction(m_since, m_clock->now());
  return std::clamp(m_value + m_direction * moved, 0.0, 1.0);
}

double CalmBreatheModel::animatedSize() const {
  const double eased = breatheSizeCurve().valueForProgress(controllerValue());
  return kMinCircleSize + (m_maxCircleSize - kMinCircleSize) * eased;
}

int CalmBreatheModel::count() const {
  // 0 gives 1, 0.5 gives 3 and 1 gives 5, so the number climbs while breathing in and falls while
  // breathing out.
  return std::min(5, static_cast<int>(std::floor(1.0 + 4.0 * controllerValue())));
}

double CalmBreatheModel::progressBarOpacity() const {
  // The full ring is what a hold leaves behind, and before the first breath in has ended there was
  // no hold.
  if (m_firstInhale) return 0.0;
  const double size = animatedSize();
  if (m_step == BreatheStep::breatheOut && size + kRingFadeDistance > m_maxCircleSize) {
    return 1.0 - (m_maxCircleSize - size) / kRingFadeDistance;
  }
  if (m_step == BreatheStep::breatheIn && size < kMinCircleSize + kRingFadeDistance) {
    return 1.0 - (size - kMinCircleSize) / kRingFadeDistance;
  }
  return 0.0;
}

double CalmBreatheModel::holdProgress() const {
  if (m_step != BreatheStep::hold) return 0.0;
  return breatheRingCurve().valueForProgress(breatheFraction(m_holdSince, m_clock->now()));
}

void CalmBreatheModel::setStep(BreatheStep step) {
  m_step = step;
  if (step == BreatheStep::hold) m_holdSince = m_clock->now();
}

void CalmBreatheModel::run(int direction) {
  m_value = controllerValue();
  m_since = m_clock->now();
  m_direction = direction;
  // A start part-way takes only the rest of the phase: from 0.25 upwards, 0.75 of kPhase.
  const double remaining = direction > 0 ? 1.0 - m_value : m_value;
  const auto delay = std::chrono::milliseconds(
      static_cast<qint64>(std::llround(remaining * static_cast<double>(kPhase.count()))));
  const quint64 generation = m_generation;
  m_runOut = m_scheduler->schedule(delay, [this, generation, direction] {
    m_runOut.reset();
    onRunOut(generation, direction);
  });
}

void CalmBreatheModel::freeze() {
  m_value = controllerValue();
  m_direction = 0;
  if (m_runOut) m_scheduler->cancel(*m_runOut);
  m_runOut.reset();
}

void CalmBreatheModel::onRunOut(quint64 generation, int direction) {
  if (generation != m_generation) return;
  m_value = direction > 0 ? 1.0 : 0.0;
  m_direction = 0;
  if (direction > 0) m_firstInhale = false;
  setStep(BreatheStep::hold);
  m_hold = m_scheduler->schedule(kPhase, [this, generation, direction] {
    m_hold.reset();
    afterHold(generation, direction > 0 ? BreatheStep::breatheOut : BreatheStep::breatheIn,
              -direction);
  });
  emit changed();
}

void CalmBreatheModel::afterHold(quint64 generation, BreatheStep next, int direction) {
  if (generation != m_generation) return;
  // finish keeps the generation and doesn't cancel a pending hold, so this check stops the hold
  // from starting another breath.
  if (m_step == BreatheStep::idle || m_step == BreatheStep::finished) return;
  setStep(next);
  run(direction);
  emit changed();
}

void CalmBreatheModel::startCountdown() {
  cancelCountdown();
  m_seconds = kRunSeconds;
  m_countdownRunning = true;
  const quint64 generation = m_generation;
  m_tick = m_scheduler->schedule(std::chrono::seconds(1), [this, generation] {
    m_tick.reset();
    tick(generation);
  });
}

void CalmBreatheModel::tick(quint64 generation) {
  if (generation != m_generation) return;
  --m_seconds;
  if (m_seconds <= 0) {
    finish();
    return;
  }
  m_tick = m_scheduler->schedule(std::chrono::seconds(1), [this, generation] {
    // Cleared before tick, which stores the next handle in m_tick; clearing afterwards would lose
    // it and leave that wait beyond cancelling.
    m_tick.reset();
    tick(generation);
  });
  emit changed();
}

void CalmBreatheModel::finish() {
  cancelCountdown();
  m_countdownRunning = false;
  setStep(BreatheStep::finished);
  // Stops the circle where it is, so a run started after this one begins from that size.
  freeze();
  emit changed();
}

void CalmBreatheModel::cancelCountdown() {
  if (m_tick) m_scheduler->cancel(*m_tick);
  m_tick.reset();
}

void CalmBreatheModel::cancelPending() {
  freeze();
  if (m_hold) m_scheduler->cancel(*m_hold);
  m_hold.reset();
}

#include "moc_calm_breathe_model.cpp"
