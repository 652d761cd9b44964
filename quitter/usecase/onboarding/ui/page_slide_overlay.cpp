#include "quitter/usecase/onboarding/ui/page_slide_overlay.h"

#include <QPainter>
#include <algorithm>

namespace {
constexpr std::chrono::milliseconds kSlideFrame{16};
}  // namespace

PageSlideOverlay::PageSlideOverlay(QWidget* pages, QPixmap leaving, QPixmap arriving, bool forward)
    : QWidget(pages),
      m_leaving(std::move(leaving)),
      m_arriving(std::move(arriving)),
      m_ease(QEasingCurve::BezierSpline),
      m_scheduler(Scheduler::current()) {
  setObjectName("onboarding_page_slide");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const bool rightToLeft = pages->layoutDirection() == Qt::RightToLeft;
  m_sign = (forward != rightToLeft) ? 1 : -1;
  m_ease.addCubicBezierSegment(QPointF(0.25, 0.1), QPointF(0.25, 1.0), QPointF(1, 1));
  setGeometry(pages->rect());
  raise();
  show();
  m_frame = m_scheduler->schedule(kSlideFrame, [this] { nextFrame(); });
}

PageSlideOverlay::~PageSlideOverlay() {
  if (m_frame) m_scheduler->cancel(*m_frame);
}

void PageSlideOverlay::nextFrame() {
  m_frame.reset();
  m_elapsed += std::min(kSlideFrame, kDuration - m_elapsed);
  if (m_elapsed >= kDuration) {
    deleteLater();
    hide();
    return;
  }
  update();
  m_frame =
      m_scheduler->schedule(std::min(kSlideFrame, kDuration - m_elapsed), [this] { nextFrame(); });
}

void PageSlideOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const double progress = m_ease.valueForProgress(
      std::min(1.0, static_cast<double>(m_elapsed.count()) / kDuration.count()));
  const double shift = progress * width() * m_sign;
  painter.drawPixmap(QPointF(-shift, 0), m_leaving);
  painter.drawPixmap(QPointF(m_sign * width() - shift, 0), m_arriving);
}

#include "moc_page_slide_overlay.cpp"
