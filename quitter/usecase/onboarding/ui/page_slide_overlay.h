#pragma once

#include <QEasingCurve>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/scheduler.h"

// Slides the questionnaire from one page to another over its page stack in 300 ms on the ease
// curve, from pictures of both pages, then removes itself. The stack has already moved
// underneath; this is only the look. The next page comes in from the end side of the reading
// direction. Its frames run on the registry's scheduler.
class PageSlideOverlay : public QWidget {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kDuration{300};

  PageSlideOverlay(QWidget* pages, QPixmap leaving, QPixmap arriving, bool forward);
  ~PageSlideOverlay() override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void nextFrame();

  QPixmap m_leaving;
  QPixmap m_arriving;
  // +1: the arriving page comes from the right.
  int m_sign;
  QEasingCurve m_ease;
  std::chrono::milliseconds m_elapsed{0};
  std::shared_ptr<Scheduler> m_scheduler;
  std::optional<Scheduler::Id> m_frame;
};
