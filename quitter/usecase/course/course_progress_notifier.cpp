#include "quitter/usecase/course/course_progress_notifier.h"

#include <QPointer>

#include "quitter/usecase/course/course_log.h"
#include "quitter/usecase/course/course_progress_database.h"

CourseProgressNotifier::CourseProgressNotifier(std::shared_ptr<CourseProgressDatabase> database,
                                               QObject* parent)
    : QObject(parent), m_database(std::move(database)) {}

QCoro::Task<> CourseProgressNotifier::load() {
  const QPointer<CourseProgressNotifier> self(this);
  const std::shared_ptr<CourseProgressDatabase> database = m_database;
  QSet<QString> completed = co_await database->loadCompleted();
  if (!self) co_return;
  m_completed = std::move(completed);
  emit changed();
}

bool CourseProgressNotifier::isCompleted(int moduleIndex, int pillIndex) const {
  return m_completed.contains(CourseProgressDatabase::pillKey(moduleIndex, pillIndex));
}

QCoro::Task<> CourseProgressNotifier::markCompleted(int moduleIndex, int pillIndex) {
  if (isCompleted(moduleIndex, pillIndex)) co_return;
  m_completed.insert(CourseProgressDatabase::pillKey(moduleIndex, pillIndex));
  emit changed();
  const std::shared_ptr<CourseProgressDatabase> database = m_database;
  if (!co_await database->markCompleted(moduleIndex, pillIndex)) {
    qCWarning(lcCourse) << "The pill read could not be stored";
  }
}

QCoro::Task<> CourseProgressNotifier::markUncompleted(int moduleIndex, int pillIndex) {
  if (!isCompleted(moduleIndex, pillIndex)) co_return;
  m_completed.remove(CourseProgressDatabase::pillKey(moduleIndex, pillIndex));
  emit changed();
  const std::shared_ptr<CourseProgressDatabase> database = m_database;
  if (!co_await database->markUncompleted(moduleIndex, pillIndex)) {
    qCWarning(lcCourse) << "The pill unread could not be stored";
  }
}

#include "moc_course_progress_notifier.cpp"
