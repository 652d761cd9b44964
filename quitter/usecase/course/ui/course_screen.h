#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

#include "quitter/usecase/course/data/course_data.h"

class QVBoxLayout;

// The course overview: the book's introduction, then a card per module listing its pills with
// their read marks. A tap opens a pill; a long press offers to mark it read or unread.
class CourseScreen : public QWidget {
  Q_OBJECT
 public:
  explicit CourseScreen(QWidget* parent = nullptr);

  // The sheet of a pill's options: marking it read or unread under the pill's title; `onToggle`
  // runs once the sheet has closed on the choice.
  static QCoro::Task<> showPillOptionsSheet(QWidget* context, QString title, QString label,
                                            std::function<void()> onToggle);

 private:
  void rebuildModules();
  QWidget* moduleCard(int moduleIndex);
  QWidget* pillRow(int moduleIndex, int pillIndex);
  void showPillOptions(int moduleIndex, int pillIndex);

  CourseData m_course;
  QVBoxLayout* m_modules = nullptr;
};
