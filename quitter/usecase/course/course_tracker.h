#pragma once

// The course's analytics events; modules and pills are sent as 0-based positions.
class CourseTracker {
 public:
  void trackCourseOpened() const;
  void trackModuleDetailOpened(int moduleIndex) const;
  void trackModuleStartPressed(int moduleIndex) const;
  void trackPillOpened(int moduleIndex, int pillIndex) const;
  void trackPillMarkedAsRead(int moduleIndex, int pillIndex) const;
  void trackPillManuallyMarkedAsRead(int moduleIndex, int pillIndex) const;
  void trackPillManuallyMarkedAsUnread(int moduleIndex, int pillIndex) const;
  // For the pill being left.
  void trackPillNextPressed(int moduleIndex, int pillIndex) const;
};
