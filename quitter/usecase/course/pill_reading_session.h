#pragma once

#include <QDateTime>
#include <memory>
#include <optional>

#include "platform/scheduler.h"
#include "quitter/usecase/course/data/course_data.h"

class CourseProgressNotifier;
class CourseTracker;
class TimeProvider;

// One visit of a reading page: it marks the pill read once the reader reached the end of the
// page and stayed the dwell time (half the reading time). Ending the visit (destroying the
// session) cancels the pending check, so a pill left early stays unread.
class PillReadingSession {
 public:
  PillReadingSession(CourseData course, int moduleIndex, int pillIndex,
                     std::shared_ptr<Scheduler> scheduler, std::shared_ptr<TimeProvider> clock,
                     std::shared_ptr<CourseProgressNotifier> notifier,
                     std::shared_ptr<const CourseTracker> tracker);
  ~PillReadingSession();
  PillReadingSession(const PillReadingSession&) = delete;
  PillReadingSession& operator=(const PillReadingSession&) = delete;

  // Notes the entry time, reports the pill opened and schedules the dwell check.
  void start();
  // The end of the content was shown.
  void reachedEnd();

  int words() const { return m_words; }
  int minutes() const { return m_minutes; }
  int dwellSeconds() const { return m_dwellSeconds; }
  bool completedThisVisit() const { return m_completed; }

 private:
  void computeTimes();
  void checkAndMarkCompleted();

  CourseData m_course;
  int m_moduleIndex;
  int m_pillIndex;
  std::shared_ptr<Scheduler> m_scheduler;
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<CourseProgressNotifier> m_notifier;
  std::shared_ptr<const CourseTracker> m_tracker;
  int m_words = 0;
  int m_minutes = 1;
  int m_dwellSeconds = 30;
  QDateTime m_enteredAt;
  bool m_completed = false;
  bool m_reachedEnd = false;
  bool m_timeReached = false;
  std::optional<Scheduler::Id> m_pendingCheck;
};
