#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>

class CourseProgressDatabase;

// The pills read, for the screens to watch. Marks change the set at once and are stored after.
class CourseProgressNotifier : public QObject {
  Q_OBJECT
 public:
  explicit CourseProgressNotifier(std::shared_ptr<CourseProgressDatabase> database,
                                  QObject* parent = nullptr);

  // Takes the stored set, which the native host may have changed.
  QCoro::Task<> load();
  bool isCompleted(int moduleIndex, int pillIndex) const;
  QCoro::Task<> markCompleted(int moduleIndex, int pillIndex);
  QCoro::Task<> markUncompleted(int moduleIndex, int pillIndex);

 signals:
  void changed();

 private:
  std::shared_ptr<CourseProgressDatabase> m_database;
  QSet<QString> m_completed;
};
