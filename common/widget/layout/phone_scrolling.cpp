#include "common/widget/layout/phone_scrolling.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScroller>
#include <QScrollerProperties>
#include <QTextEdit>

#include "common/widget/layout/overlay_scroll_thumb.h"

namespace {
const char* const kKeepsDragsProperty = "velmoraKeepsDrags";
const char* const kPhoneScrollingProperty = "velmoraPhoneScrolling";
// A drag starts after this many metres of travel (about 8 pixels on a desktop screen).
constexpr double kPhoneDragStartDistance = 0.002;
}  // namespace

void PhoneScrolling::install(QAbstractScrollArea* area, Thumb thumb) {
  if (isInstalled(area)) return;
  new PhoneScrolling(area, thumb);
}

bool PhoneScrolling::isInstalled(const QAbstractScrollArea* area) {
  return area->property(kPhoneScrollingProperty).toBool();
}

void PhoneScrolling::keepDrags(QWidget* widget) { widget->setProperty(kKeepsDragsProperty, true); }

PhoneScrolling::PhoneScrolling(QAbstractScrollArea* area, Thumb thumb)
    : QObject(area), m_area(area), m_scroller(QScroller::scroller(area->viewport())) {
  area->setProperty(kPhoneScrollingProperty, true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  new OverlayScrollThumb(area, Qt::Vertical, thumb == Thumb::always);
  new OverlayScrollThumb(area, Qt::Horizontal, thumb == Thumb::always);
  QScrollerProperties properties = m_scroller->scrollerProperties();
  properties.setScrollMetric(QScrollerProperties::DragStartDistance, kPhoneDragStartDistance);
  // The content never moves past its ends: a desktop has no rubber band to let go of.
  properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                             QScrollerProperties::OvershootAlwaysOff);
  properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                             QScrollerProperties::OvershootAlwaysOff);
  m_scroller->setScrollerProperties(properties);
  qApp->installEventFilter(this);
}

bool PhoneScrolling::isOnContent(QWidget* widget) const {
  QWidget* viewport = m_area->viewport();
  if (widget != viewport && !viewport->isAncestorOf(widget)) return false;
  // Up to the area itself: a list that moves its items by drag keeps its drags as well.
  for (QWidget* w = widget; w; w = w->parentWidget()) {
    if (w->property(kKeepsDragsProperty).toBool() || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QAbstractSlider*>(w)) {
      return false;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->dragEnabled()) return false;
    if (w == m_area) break;
  }
  return true;
}

bool PhoneScrolling::eventFilter(QObject* watched, QEvent* event) {
  if (m_sending) return false;
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease) {
    return false;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  const QPointF at = m_area->viewport()->mapFromGlobal(mouse->globalPosition());
  const qint64 time = qint64(mouse->timestamp());
  if (type == QEvent::MouseButtonPress) {
    // A press travels up from the child under the pointer: only its first delivery counts.
    if (mouse->button() != Qt::LeftButton || (m_pressed && time == m_pressTime)) return false;
    // A press whose release another area took: that one is over.
    if (m_pressed) {
      m_pressed = nullptr;
      if (m_scroller->state() == QScroller::Pressed) m_scroller->stop();
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !isOnContent(widget)) return false;
    m_pressed = widget;
    m_pressTime = time;
    m_lastMove = -1;
    // A press on content in flight only stops it, as on a phone.
    m_stoppedFlight = m_scroller->state() == QScroller::Scrolling;
    m_scroller->handleInput(QScroller::InputPress, at, time);
    return m_stoppedFlight;
  }
  if (!m_pressed) return false;
  if (type == QEvent::MouseMove) {
    if (!(mouse->buttons() & Qt::LeftButton) || time == m_lastMove) return false;
    m_lastMove = time;
    const bool wasDragging = m_scroller->state() == QScroller::Dragging;
    m_scroller->handleInput(QScroller::InputMove, at, time);
    if (m_scroller->state() != QScroller::Dragging) return false;
    if (!wasDragging && !m_stoppedFlight) takeBackPress();
    return true;
  }
  if (mouse->button() != Qt::LeftButton) return false;
  const bool dragged = m_scroller->state() == QScroller::Dragging;
  m_scroller->handleInput(QScroller::InputRelease, at, time);
  m_pressed = nullptr;
  return dragged || m_stoppedFlight;
}

void PhoneScrolling::takeBackPress() {
  if (!m_pressed) return;
  const QPointF farAway(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
  QMouseEvent release(QEvent::MouseButtonRelease, farAway, farAway, farAway, Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  m_sending = true;
  QCoreApplication::sendEvent(m_pressed, &release);
  m_sending = false;
}

#include "moc_phone_scrolling.cpp"
