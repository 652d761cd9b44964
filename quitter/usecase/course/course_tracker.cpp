/*
 * Turns course actions into analytics events: each method logs one event name through a temporary
 * AnalyticsManager and passes the positions on unchanged. The pill events share one helper, so
 * they carry the same "module" and "pill" keys, while the module events carry "module" alone.
 * Nothing is remembered between calls, so a repeated action is logged again.
 */
#include "quitter/usecase/course/course_tracker.h"

#include <QJsonObject>

#include "quitter/analytics/analytics_manager.h"

namespace {

// A pill position is counted within its module, so both numbers are sent: trackPillOpened(2, 0)
// logs {"module": 2, "pill": 0}.
void logCoursePillEvent(const char* name, int moduleIndex, int pillIndex) {
  AnalyticsManager().logEventWithParameters(name,
                                            QJsonObject{{"module", moduleIndex}, {"pill", pillIndex}});
}

}  // namespace

void CourseTracker::trackCourseOpened() const { AnalyticsManager().logEvent("course_opened"); }

void CourseTracker::trackModuleDetailOpened(int moduleIndex) const {
  AnalyticsManager().logEventWithParameters("course_module_opened", {{"module", moduleIndex}});
}

void CourseTracker::trackModuleStartPressed(int moduleIndex) const {
  AnalyticsManager().logEventWithParameters("course_module_start_pressed",
                                            {{"module", moduleIndex}});
}

void CourseTracker::trackPillOpened(int moduleIndex, int pillIndex) const {
  logCoursePillEvent("course_pill_opened", moduleIndex, pillIndex);
}

void CourseTracker::trackPillMarkedAsRead(int moduleIndex, int pillIndex) const {
  logCoursePillEvent("course_pill_marked_as_read", moduleIndex, pillIndex);
}

void CourseTracker::trackPillManuallyMarkedAsRead(int moduleIndex, int pillIndex) const {
  logCoursePillEvent("course_pill_manually_marked_as_read", moduleIndex, pillIndex);
}

void CourseTracker::trackPillManuallyMarkedAsUnread(int moduleIndex, int pillIndex) const {
  logCoursePillEvent("course_pill_manually_marked_as_unread", moduleIndex, pillIndex);
}

void CourseTracker::trackPillNextPressed(int moduleIndex, int pillIndex) const {
  logCoursePillEvent("course_pill_next_pressed", moduleIndex, pillIndex);
}
