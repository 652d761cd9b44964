#include "quitter/usecase/course/course_progress_database.h"

#include <QStringList>

#include "platform/preference_store.h"

CourseProgressDatabase::CourseProgressDatabase(std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences)) {}

QString CourseProgressDatabase::pillKey(int moduleIndex, int pillIndex) {
  return QStringLiteral("%1:%2").arg(moduleIndex).arg(pillIndex);
}

QCoro::Task<QSet<QString>> CourseProgressDatabase::loadCompleted() {
  const QStringList stored = m_preferences->getStringList(kKey).value_or(QStringList());
  co_return QSet<QString>(stored.begin(), stored.end());
}

QCoro::Task<bool> CourseProgressDatabase::markCompleted(int moduleIndex, int pillIndex) {
  QSet<QString> keys = co_await loadCompleted();
  keys.insert(pillKey(moduleIndex, pillIndex));
  co_return co_await write(keys);
}

QCoro::Task<bool> CourseProgressDatabase::markUncompleted(int moduleIndex, int pillIndex) {
  QSet<QString> keys = co_await loadCompleted();
  keys.remove(pillKey(moduleIndex, pillIndex));
  co_return co_await write(keys);
}

QCoro::Task<bool> CourseProgressDatabase::write(QSet<QString> keys) {
  QStringList list(keys.begin(), keys.end());
  list.sort();
  co_return co_await m_preferences->setStringList(kKey, list);
}
