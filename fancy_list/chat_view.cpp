/*
 * Hosts the list and overlays the optional button on it. A scroll report from the list first
 * updates the direction, then the button, then the near-end check; the last two read the
 * direction, so that order matters.
 */
#include "fancy_list/chat_view.h"

#include <QResizeEvent>
#include <cmath>

#include "fancy_list/chat_controller.h"
#include "fancy_list/fancy_list.h"

namespace {

constexpr int kChatViewButtonMargin = 16;
// Smaller moves are the jitter of a resting finger, not a direction.
constexpr double kChatViewDirectionThreshold = 2.0;

}  // namespace

ChatView::ChatView(Settings settings, QWidget* parent)
    : QWidget(parent), m_settings(std::move(settings)) {
  m_list = new FancyList({.controller = m_settings.controller,
                          .onScrollInfo = [this](const ScrollInfo& info) { onScrollInfo(info); },
                          .loadingWidget = m_settings.loadingWidget,
                          .scheduler = m_settings.scheduler,
                          .clock = m_settings.clock},
                         this);
  if (m_settings.floatingButton) {
    m_button = m_settings.floatingButton(this);
    // Parenting here makes the view own the button even when the factory ignores its argument.
    m_button->setParent(this);
    m_button->hide();
  }
}

void ChatView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  m_list->setGeometry(rect());
  placeFloatingButton();
}

void ChatView::placeFloatingButton() {
  if (!m_button) return;
  const QSize size = m_button->sizeHint();
  // In a view 300 wide, a button 40 wide sits at x = 300 - 40 - 16 = 244, or at 16 when the layout
  // runs right to left.
  const int x = layoutDirection() == Qt::RightToLeft
                    ? kChatViewButtonMargin
                    : width() - size.width() - kChatViewButtonMargin;
  m_button->setGeometry(x, height() - size.height() - kChatViewButtonMargin, size.width(),
                        size.height());
  m_button->raise();
}

void ChatView::onScrollInfo(const ScrollInfo& info) {
  updateScrollDirection(info.offset);
  updateFloatingButton(info);
  checkIfReachingChatEnd(info);
}

void ChatView::updateScrollDirection(double offset) {
  // The first report is only a baseline, so the direction stays unknown until a second one differs
  // enough.
  if (!m_lastOffset) {
    m_lastOffset = offset;
    return;
  }
  // The old offset is kept on a small move, so slow scrolling adds up: 300, 301, 302 counts as a
  // move at 302.
  if (std::abs(offset - *m_lastOffset) < kChatViewDirectionThreshold) return;
  // The offset counts from the bottom: it grows towards older rows.
  m_direction = offset > *m_lastOffset ? ScrollDirection::towardsTop : ScrollDirection::towardsBottom;
  m_lastOffset = offset;
}

void ChatView::updateFloatingButton(const ScrollInfo& info) {
  if (info.position == FancyListScrollPosition::bottom) {
    setFloatingButtonShown(false);
    return;
  }
  // During the animated way down, or before a direction is known, the button stays as it is.
  if (info.animatingToBottom || !m_direction) return;
  setFloatingButtonShown(m_direction == ScrollDirection::towardsBottom);
}

void ChatView::checkIfReachingChatEnd(const ScrollInfo& info) {
  // An unknown direction also differs from towardsTop, so nothing is called before the user has
  // moved.
  if (!m_settings.onReachingChatEnd || m_direction != ScrollDirection::towardsTop) return;
  if (info.distanceToTop <= m_settings.nearEndDistance) m_settings.onReachingChatEnd();
}

void ChatView::setFloatingButtonShown(bool shown) {
  if (shown == m_buttonShown) return;
  // The state is tracked even without a button, so isFloatingButtonShown() still answers.
  m_buttonShown = shown;
  if (!m_button) return;
  placeFloatingButton();
  m_button->setVisible(shown);
}

#include "moc_chat_view.cpp"
