#pragma once

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <memory>

class PreferenceStore;

// The pills read, as keys "module:pill" (0-based) in the string-list preference
// "course_completed_pills", which the native host may add to as well.
class CourseProgressDatabase {
 public:
  static constexpr const char* kKey = "course_completed_pills";

  explicit CourseProgressDatabase(std::shared_ptr<PreferenceStore> preferences);

  static QString pillKey(int moduleIndex, int pillIndex);

  QCoro::Task<QSet<QString>> loadCompleted();
  // Each completes with false when the list could not be written.
  QCoro::Task<bool> markCompleted(int moduleIndex, int pillIndex);
  QCoro::Task<bool> markUncompleted(int moduleIndex, int pillIndex);

 private:
  QCoro::Task<bool> write(QSet<QString> keys);

  std::shared_ptr<PreferenceStore> m_preferences;
};
