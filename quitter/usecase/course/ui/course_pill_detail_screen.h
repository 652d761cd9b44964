#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "platform/scheduler.h"
#include "quitter/usecase/course/data/course_data.h"

class PillReadingSession;
class DictionaryBottomSheets;

// The reading page of a pill: reading time, blocks, the next button; the pill is marked read
// after the dwell time, and the dictionary hint opens once, 10 s after the page opens.
class CoursePillDetailScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::seconds kHintDelay{10};

  CoursePillDetailScreen(int moduleIndex, int pillIndex, QWidget* parent = nullptr);
  ~CoursePillDetailScreen() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* footer();
  void showHintWhenDue();

  CourseData m_course;
  int m_moduleIndex;
  int m_pillIndex;
  std::unique_ptr<PillReadingSession> m_session;
  std::unique_ptr<DictionaryBottomSheets> m_hintSheets;
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_hintTimer;
  bool m_endReported = false;
};
