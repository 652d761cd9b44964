#include "fancy_list/fancy_list.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/widget/layout/phone_scrolling.h"
#include "fancy_list/fancy_list_controller.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {

constexpr std::chrono::milliseconds kFancyListFrame{16};

// Ease-out cubic, the cubic curve through (0.215, 0.61) and (0.355, 1.0).
const QEasingCurve& fancyListCurve() {
  static const QEasingCurve curve = [] {
    QEasingCurve bezier(QEasingCurve::BezierSpline);
    bezier.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1.0, 1.0));
    return bezier;
  }();
  return curve;
}

int rowHeight(QWidget* widget, int width) {
  const int wanted = widget->hasHeightForWidth() ? widget->heightForWidth(width)
                                                 : widget->sizeHint().height();
  return std::clamp(wanted, widget->minimumHeight(), widget->maximumHeight());
}

}  // namespace

FancyList::FancyList(Settings settings, QWidget* parent)
    : QAbstractScrollArea(parent), m_settings(std::move(settings)) {
  if (!m_settings.scheduler) m_settings.scheduler = Scheduler::current();
  if (!m_settings.clock) {
    ServiceRegistry& registry = ServiceRegistry::instance();
    m_settings.clock = registry.isRegistered<TimeProvider>() ? registry.get<TimeProvider>()
                                                             : std::make_shared<TimeProvider>();
  }
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PhoneScrolling::install(this);
  verticalScrollBar()->installEventFilter(this);
  FancyListController* controller = std::exchange(m_settings.controller, nullptr);
  setController(controller);
}

FancyList::~FancyList() {
  ++m_animationGeneration;
  if (m_settings.controller && m_settings.controller->m_list == this) {
    m_settings.controller->detach();
  }
}

void FancyList::setController(FancyListController* controller) {
  if (m_settings.controller && m_settings.controller->m_list == this) {
    m_settings.controller->detach();
  }
  m_settings.controller = controller;
  if (controller) controller->attach(this);
}

void FancyList::setLoadingWidget(std::function<QWidget*()> loadingWidget) {
  const bool wasVisible = m_loadingVisible;
  delete std::exchange(m_loading, nullptr);
  m_loadingVisible = false;
  m_settings.loadingWidget = std::move(loadingWidget);
  if (wasVisible && m_settings.loadingWidget) showLoadingView();
  handleLoadingWidget();
  relayout(Anchor::bottom);
}

QString FancyList::keyOf(const QVariant& id) { return QString(id.typeName()) + ':' + id.toString(); }

QWidget* FancyList::widgetFor(const FancyListItem& item) {
  const QString key = keyOf(item.id);
  QWidget* widget = m_widgets.value(key);
  if (!widget) {
    widget = item.build();
    widget->setParent(viewport());
    widget->show();
    m_widgets.insert(key, widget);
  }
  return widget;
}

QWidget* FancyList::widgetOf(const QVariant& id) const { return m_widgets.value(keyOf(id)); }

QList<FancyListItem> FancyList::topToBottom() const {
  QList<FancyListItem> order(m_upper.crbegin(), m_upper.crend());
  order << m_lower;
  return order;
}

QList<QWidget*> FancyList::rowWidgets() const {
  QList<QWidget*> widgets;
  for (const FancyListItem& item : topToBottom()) widgets << widgetOf(item.id);
  return widgets;
}

int FancyList::maxValue() const { return verticalScrollBar()->maximum(); }
int FancyList::scrollValue() const { return verticalScrollBar()->value(); }
void FancyList::setScrollValue(int value) { verticalScrollBar()->setValue(value); }
bool FancyList::contentOverflows() const { return maxValue() > 0; }
int FancyList::bottomOffset() const { return maxValue() - scrollValue(); }
int FancyList::topOffset() const { return scrollValue(); }

void FancyList::relayout(Anchor keep) {
  const int oldMax = maxValue();
  const int oldValue = scrollValue();
  // Widgets of items no longer in either run go.
  QSet<QString> kept;
  for (const FancyListItem& item : m_upper) kept.insert(keyOf(item.id));
  for (const FancyListItem& item : m_lower) kept.insert(keyOf(item.id));
  for (auto it = m_widgets.begin(); it != m_widgets.end();) {
    if (kept.contains(it.key())) {
      ++it;
    } else {
      it.value()->deleteLater();
      it.value()->hide();
      it = m_widgets.erase(it);
    }
  }
  const int width = viewport()->width();
  int height = m_loadingVisible && m_loading ? rowHeight(m_loading, width) : 0;
  for (const FancyListItem& item : topToBottom()) height += rowHeight(widgetFor(item), width);
  m_contentHeight = height;
  const int newMax = std::max(0, height - viewport()->height());
  QScrollBar* bar = verticalScrollBar();
  const QSignalBlocker quiet(bar);
  bar->setRange(0, newMax);
  bar->setPageStep(viewport()->height());
  bar->setValue(keep == Anchor::top ? oldValue : newMax - (oldMax - oldValue));
  placeRows();
}

void FancyList::placeRows() {
  const int width = viewport()->width();
  // Short content stays packed against the bottom edge.
  int y = std::max(0, viewport()->height() - m_contentHeight) - scrollValue();
  if (m_loading) m_loading->setVisible(m_loadingVisible);
  if (m_loadingVisible && m_loading) {
    const int h = rowHeight(m_loading, width);
    m_loading->setGeometry(0, y, width, h);
    y += h;
  }
  for (const FancyListItem& item : topToBottom()) {
    QWidget* widget = widgetOf(item.id);
    const int h = rowHeight(widget, width);
    widget->setGeometry(0, y, width, h);
    y += h;
  }
}

QList<FancyListItem> FancyList::mergeExisting(const QList<FancyListItem>& items) {
  QList<FancyListItem> incoming;
  for (const FancyListItem& item : items) {
    const auto same = std::find(incoming.begin(), incoming.end(), item);
    if (same != incoming.end()) {
      *same = item;
    } else {
      incoming << item;
    }
  }
  for (QList<FancyListItem>* run : {&m_upper, &m_lower}) {
    for (FancyListItem& element : *run) {
      const auto found = std::find(incoming.begin(), incoming.end(), element);
      if (found == incoming.end()) continue;
      // The row shows the new item's content.
      delete m_widgets.take(keyOf(element.id));
      element = *found;
      incoming.erase(found);
    }
  }
  return incoming;
}

void FancyList::addItemsOnTop(const QList<FancyListItem>& items) {
  const QList<FancyListItem> added = mergeExisting(items);
  m_upper << added;
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

void FancyList::addItemsToBottom(const QList<FancyListItem>& items) {
  const QList<FancyListItem> added = mergeExisting(items);
  if (added.isEmpty()) {
    relayout(Anchor::top);
    return;
  }
  const bool wasAtBottom = m_reported.position == FancyListScrollPosition::bottom;
  if (contentOverflows()) {
    m_lower << added;
  } else {
    // Short content stays in the upper run, packed against the bottom.
    m_upper = QList<FancyListItem>(added.crbegin(), added.crend()) +
              QList<FancyListItem>(m_lower.crbegin(), m_lower.crend()) + m_upper;
    m_lower.clear();
  }
  relayout(Anchor::top);
  handleLoadingWidget();
  if (wasAtBottom) {
    animateToBottom(m_settings.scrollAfterAddDuration);
  } else {
    scheduleScrollInfo();
  }
}

void FancyList::addItemToBottomAndScroll(const FancyListItem& item) {
  const bool wasAtBottom = m_reported.position == FancyListScrollPosition::bottom;
  addItemsToBottom({item});
  if (!wasAtBottom) {
    QTimer::singleShot(0, this, [this] { scrollToBottom(); });
  }
}

void FancyList::deleteWhere(const std::function<bool(const FancyListItem&)>& matches) {
  m_upper.removeIf(matches);
  m_lower.removeIf(matches);
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

void FancyList::clearListAndKeepBottomItems(int count) {
  if (count < 0) throw std::invalid_argument("count");
  if (itemCount() <= count) return;
  QList<FancyListItem> newestFirst(m_lower.crbegin(), m_lower.crend());
  newestFirst << m_upper;
  m_upper = newestFirst.mid(0, count);
  m_lower.clear();
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

void FancyList::clear() {
  m_upper.clear();
  m_lower.clear();
  m_loadingVisible = false;
  relayout(Anchor::bottom);
  scheduleScrollInfo();
}

void FancyList::scrollToBottom() { animateToBottom(m_settings.scrollToBottomDuration); }

void FancyList::replaceItemWithId(const QVariant& id, const FancyListItem& item) {
  for (const QVariant& wanted : {id, item.id}) {
    for (QList<FancyListItem>* run : {&m_upper, &m_lower}) {
      qsizetype hit = -1;
      for (qsizetype i = 0; i < run->size() && hit < 0; ++i) {
        if ((*run)[i].id == wanted) hit = i;
      }
      if (hit < 0) continue;
      delete m_widgets.take(keyOf((*run)[hit].id));
      delete m_widgets.take(keyOf(item.id));
      // Every other row carrying the new id goes; the hit keeps its place.
      for (QList<FancyListItem>* other : {&m_upper, &m_lower}) {
        for (qsizetype i = other->size() - 1; i >= 0; --i) {
          if ((other == run && i == hit) || (*other)[i].id != item.id) continue;
          other->removeAt(i);
          if (other == run && i < hit) --hit;
        }
      }
      (*run)[hit] = item;
      relayout(Anchor::bottom);
      handleLoadingWidget();
      scheduleScrollInfo();
      return;
    }
  }
}

void FancyList::replaceTopItem(const FancyListItem& item) {
  if (!m_upper.isEmpty()) {
    replaceItemWithId(m_upper.last().id, item);
  } else if (!m_lower.isEmpty()) {
    replaceItemWithId(m_lower.first().id, item);
  }
}

void FancyList::showLoadingView() {
  if (!m_settings.loadingWidget) {
    throw std::logic_error("Can't show the loading widget because it has not been provided");
  }
  if (m_loadingVisible) return;
  if (!m_loading) {
    m_loading = m_settings.loadingWidget();
    m_loading->setParent(viewport());
  }
  m_loadingVisible = true;
  relayout(Anchor::bottom);
}

void FancyList::hideLoadingView() {
  if (!m_loadingVisible) return;
  m_loadingVisible = false;
  relayout(Anchor::bottom);
}

void FancyList::handleLoadingWidget() {
  if (!m_settings.loadingWidget) return;
  // The loading row is there only while there is something to scroll.
  const int loadingHeight =
      m_loadingVisible && m_loading ? rowHeight(m_loading, viewport()->width()) : 0;
  const bool overflows = m_contentHeight - loadingHeight > viewport()->height();
  if (overflows && !m_loadingVisible) showLoadingView();
  if (!overflows && m_loadingVisible) hideLoadingView();
}

void FancyList::scheduleScrollInfo() {
  if (m_reportScheduled) return;
  m_reportScheduled = true;
  QTimer::singleShot(0, this, [this] {
    m_reportScheduled = false;
    reportScrollInfo();
  });
}

void FancyList::reportScrollInfo() {
  ScrollInfo info;
  const int max = maxValue();
  const int offset = max - scrollValue();
  if (itemCount() == 0 || max <= 0 || offset <= 0) {
    info.position = FancyListScrollPosition::bottom;
  } else if (offset >= max) {
    info.position = FancyListScrollPosition::top;
  } else {
    info.position = FancyListScrollPosition::inBetween;
  }
  info.distanceToTop = scrollValue();
  info.offset = offset;
  info.animatingToBottom = m_animating;
  if (info == m_reported) return;
  m_reported = info;
  if (m_settings.onScrollInfo) m_settings.onScrollInfo(info);
}

void FancyList::animateToBottom(std::chrono::milliseconds duration) {
  if (m_animating) return;
  m_animating = true;
  const quint64 generation = ++m_animationGeneration;
  QTimer::singleShot(0, this, [this, generation, duration] {
    if (generation != m_animationGeneration) return;
    stepAnimation(generation, scrollValue(), m_settings.clock->now().toMSecsSinceEpoch(),
                  duration);
  });
  reportScrollInfo();
}

void FancyList::stepAnimation(quint64 generation, int startValue, qint64 startMs,
                              std::chrono::milliseconds duration) {
  if (generation != m_animationGeneration) return;
  const qint64 elapsed = m_settings.clock->now().toMSecsSinceEpoch() - startMs;
  const double progress =
      duration.count() > 0 ? std::min(1.0, double(elapsed) / double(duration.count())) : 1.0;
  const int target = maxValue();
  setScrollValue(startValue +
                 int(std::lround((target - startValue) * fancyListCurve().valueForProgress(progress))));
  if (progress < 1.0) {
    QPointer<FancyList> self(this);
    m_settings.scheduler->schedule(kFancyListFrame, [self, generation, startValue, startMs,
                                                     duration] {
      if (self) self->stepAnimation(generation, startValue, startMs, duration);
    });
    return;
  }
  m_animating = false;
  // Content that arrived meanwhile: on to the new bottom.
  if (scrollValue() != maxValue()) {
    animateToBottom(duration);
    return;
  }
  reportScrollInfo();
}

void FancyList::cancelAnimation() {
  if (!m_animating) return;
  ++m_animationGeneration;
  m_animating = false;
  scheduleScrollInfo();
}

void FancyList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

void FancyList::scrollContentsBy(int, int) {
  placeRows();
  scheduleScrollInfo();
}

bool FancyList::viewportEvent(QEvent* event) {
  // The user takes over: a drag or a wheel stops the way to the bottom.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel ||
      event->type() == QEvent::TouchBegin) {
    cancelAnimation();
  }
  return QAbstractScrollArea::viewportEvent(event);
}

bool FancyList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalScrollBar() && event->type() == QEvent::MouseButtonPress) {
    cancelAnimation();
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

#include "moc_fancy_list.cpp"
