#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class TimeProvider;

enum class LiveSessionState { stopped, running, paused };

// How long a live session was watched on one screen: running spans add up across pauses, and
// `stop()` reports the sum once (to the product analytics, always, and to the analytics service).
class LiveSessionScreenTimeTracker {
 public:
  // The clock of the registry.
  LiveSessionScreenTimeTracker(QString screenName, QString liveSessionId);
  LiveSessionScreenTimeTracker(QString screenName, QString liveSessionId,
                               std::shared_ptr<TimeProvider> clock);

  void start();
  void pause();
  void resume();
  void stop();

  LiveSessionState state() const { return m_state; }
  std::chrono::milliseconds accumulated() const { return m_accumulated; }

 private:
  std::chrono::milliseconds sinceStart() const;

  QString m_screenName;
  QString m_liveSessionId;
  std::shared_ptr<TimeProvider> m_clock;
  std::optional<QDateTime> m_startTime;
  std::chrono::milliseconds m_accumulated{0};
  LiveSessionState m_state = LiveSessionState::stopped;
};
