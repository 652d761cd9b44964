#include "quitter/usecase/course/pill_reading_session.h"

#include "platform/detached_task.h"
#include "platform/time_provider.h"
#include "quitter/usecase/course/course_log.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/course_tracker.h"
#include "quitter/usecase/course/data/pill_reading_time.h"

PillReadingSession::PillReadingSession(CourseData course, int moduleIndex, int pillIndex,
                                       std::shared_ptr<Scheduler> scheduler,
                                       std::shared_ptr<TimeProvider> clock,
                                       std::shared_ptr<CourseProgressNotifier> notifier,
                                       std::shared_ptr<const CourseTracker> tracker)
    : m_course(std::move(course)),
      m_moduleIndex(moduleIndex),
      m_pillIndex(pillIndex),
      m_scheduler(std::move(scheduler)),
      m_clock(std::move(clock)),
      m_notifier(std::move(notifier)),
      m_tracker(std::move(tracker)) {}

PillReadingSession::~PillReadingSession() {
  if (m_pendingCheck) m_scheduler->cancel(*m_pendingCheck);
}

void PillReadingSession::start() {
  computeTimes();
  m_enteredAt = m_clock->now();
  m_tracker->trackPillOpened(m_moduleIndex, m_pillIndex);
  m_pendingCheck = m_scheduler->schedule(std::chrono::seconds(m_dwellSeconds), [this] {
    m_pendingCheck.reset();
    checkAndMarkCompleted();
  });
}

void PillReadingSession::reachedEnd() {
  m_reachedEnd = true;
  checkAndMarkCompleted();
}

void PillReadingSession::computeTimes() {
  const bool known = m_moduleIndex >= 0 && m_moduleIndex < m_course.modules.size() &&
                     m_pillIndex >= 0 &&
                     m_pillIndex < m_course.modules[m_moduleIndex].pills.size();
  m_words = known ? PillReadingTime::words(m_course.modules[m_moduleIndex].pills[m_pillIndex].blocks)
                  : 0;
  m_minutes = PillReadingTime::minutes(m_words);
  m_dwellSeconds = PillReadingTime::dwellSeconds(m_minutes);
}

void PillReadingSession::checkAndMarkCompleted() {
  if (m_completed) return;
  computeTimes();
  m_timeReached = m_enteredAt.secsTo(m_clock->now()) >= m_dwellSeconds;
  if (!m_reachedEnd || !m_timeReached) return;
  m_completed = true;
  qCInfo(lcCourse).noquote() << "Marked as completed: module " + QString::number(m_moduleIndex) +
                                    ", pill " + QString::number(m_pillIndex);
  m_tracker->trackPillMarkedAsRead(m_moduleIndex, m_pillIndex);
  runDetached(m_notifier->markCompleted(m_moduleIndex, m_pillIndex),
              QStringLiteral("course pill marked as read"));
}
