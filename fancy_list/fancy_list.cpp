/*
 * Shows a long list with widgets only near the view. Commands edit the two item runs, then
 * relayout() turns them into rows with tops and heights, and placeRows() measures, builds,
 * positions and drops widgets. Rows are indexed from the top and must match the runs, so a change
 * to a run is followed by relayout() before rows are used. Scroll reports are mostly queued to the
 * event loop, and the animation to the bottom is a chain of scheduled steps that a generation
 * counter can invalidate.
 */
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
#include <limits>

#include "common/widget/layout/phone_scrolling.h"
#include "fancy_list/fancy_list_controller.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {

constexpr std::chrono::milliseconds kFancyListFrame{16};
// What a row counts as before any row was measured.
constexpr int kFancyListFirstGuessHeight = 56;
// Rows get widgets within half a view of the view and give them up beyond two views.
constexpr double kFancyListBuildExtentViews = 0.5;
// Keeping further out than building stops small moves back and forth from rebuilding rows: in a
// view 400 high, rows are built within 200 of it and kept within 800.
constexpr int kFancyListKeepExtentViews = 2;
// Measuring can move the view onto more unmeasured rows; a few passes settle it.
constexpr int kFancyListMeasurePasses = 4;

// Ease-out cubic, the cubic curve through (0.215, 0.61) and (0.355, 1.0).
const QEasingCurve& fancyListCurve() {
  static const QEasingCurve curve = [] {
    QEasingCurve bezier(QEasingCurve::BezierSpline);
    bezier.addCubicBezierSegment(QPointF(0.215, 0.61), QPointF(0.355, 1.0), QPointF(1.0, 1.0));
    return bezier;
  }();
  return curve;
}

// The clamp makes fixed heights count: a label with setFixedHeight(50) gives 50 whatever its hint.
// An invalid hint of -1 becomes the minimum height.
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
  // The setting is emptied first, so setController() finds no earlier controller to detach.
  FancyListController* controller = std::exchange(m_settings.controller, nullptr);
  setController(controller);
}

FancyList::~FancyList() {
  ++m_animationGeneration;
  // A controller that has since been attached to another list is left alone.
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
  // Cleared so that showLoadingView() doesn't return early and builds the row from the new
  // factory. With no factory the row stays away, as showing it would throw.
  m_loadingVisible = false;
  m_settings.loadingWidget = std::move(loadingWidget);
  if (wasVisible && m_settings.loadingWidget) showLoadingView();
  handleLoadingWidget();
  relayout(Anchor::bottom);
}

// An int 5 and a qlonglong 5 both give "number:5", while the string "5" gives "QString:5", so the
// two kinds never share a widget or a height.
QString FancyList::keyOf(const QVariant& id) {
  // Ids that compare equal share a key: numbers of any type by their value.
  switch (id.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return QStringLiteral("number:") + id.toString();
    default:
      return QString(id.typeName()) + ':' + id.toString();
  }
}

// The upper run is stored newest first, so it is read backwards: with three upper and two lower
// items, row 0 is m_upper[2] and row 3 is m_lower[0].
const FancyListItem& FancyList::itemAt(int row) const {
  const int upper = static_cast<int>(m_upper.size());
  return row < upper ? m_upper[upper - 1 - row] : m_lower[row - upper];
}

QWidget* FancyList::widgetFor(int row) {
  const QString& key = m_rows[row].key;
  QWidget* widget = m_widgets.value(key);
  if (!widget) {
    widget = itemAt(row).build();
    widget->setParent(viewport());
    // setParent() leaves a widget hidden, so it has to be shown afterwards.
    widget->show();
    m_widgets.insert(key, widget);
  }
  return widget;
}

QWidget* FancyList::widgetOf(const QVariant& id) const { return m_widgets.value(keyOf(id)); }

// Dropping both the widget and the height makes the next placing build the row anew and measure it
// again. An id without either is fine.
void FancyList::forgetRow(const QVariant& id) {
  const QString key = keyOf(id);
  delete m_widgets.take(key);
  m_heights.remove(key);
}

QList<QWidget*> FancyList::rowWidgets() const {
  QList<QWidget*> widgets;
  for (const LaidOutRow& row : m_rows) {
    if (QWidget* widget = m_widgets.value(row.key)) widgets << widget;
  }
  return widgets;
}

int FancyList::maxValue() const { return verticalScrollBar()->maximum(); }
int FancyList::scrollValue() const { return verticalScrollBar()->value(); }
void FancyList::setScrollValue(int value) { verticalScrollBar()->setValue(value); }
bool FancyList::contentOverflows() const { return maxValue() > 0; }
int FancyList::bottomOffset() const { return maxValue() - scrollValue(); }
int FancyList::topOffset() const { return scrollValue(); }

int FancyList::loadingHeight() const {
  return m_loadingVisible && m_loading ? rowHeight(m_loading, viewport()->width()) : 0;
}

// Short content stays packed against the bottom edge.
int FancyList::packOffset() const { return std::max(0, viewport()->height() - m_contentHeight); }

// Anchor::bottom keeps the distance to the bottom end and Anchor::top the scroll value. With a
// maximum of 1100 and a value of 800, adding 500 of height on top gives a maximum of 1600 and a
// value of 1300, still 300 from the bottom. The old maximum and value must be read before
// setRange() changes them.
void FancyList::relayout(Anchor keep) {
  const int oldMax = maxValue();
  const int oldValue = scrollValue();
  const int count = itemCount();
  QSet<QString> kept;
  kept.reserve(count);
  qint64 measuredSum = 0;
  for (const MeasuredHeight& measured : std::as_const(m_heights)) measuredSum += measured.height;
  // Measured heights of 50 and 70 make an unmeasured row count as 60.
  const int guess = m_heights.isEmpty() ? kFancyListFirstGuessHeight
                                        : static_cast<int>(measuredSum / m_heights.size());
  m_rows.resize(count);
  int y = loadingHeight();
  for (int i = 0; i < count; ++i) {
    LaidOutRow& row = m_rows[i];
    row.key = keyOf(itemAt(i).id);
    kept.insert(row.key);
    const auto measured = m_heights.constFind(row.key);
    // A height measured at another width still serves as the estimate here; measureRowsNearView()
    // replaces it once the row is near.
    row.height = measured != m_heights.cend() ? measured->height : guess;
    row.top = y;
    y += row.height;
  }
  m_contentHeight = y;
  // Heights of items no longer in either run go; so do their widgets, as rows far from the view.
  m_heights.removeIf([&](const auto& entry) { return !kept.contains(entry.key()); });
  const int newMax = std::max(0, m_contentHeight - viewport()->height());
  setRange(keep == Anchor::top ? oldValue : newMax - (oldMax - oldValue));
  placeRows();
}

void FancyList::setRange(int value) {
  QScrollBar* bar = verticalScrollBar();
  // With signals on, a changed value would come back through scrollContentsBy() and place the rows
  // again in the middle of a layout.
  const QSignalBlocker quiet(bar);
  bar->setRange(0, std::max(0, m_contentHeight - viewport()->height()));
  bar->setPageStep(viewport()->height());
  // Set after the range, which clamps it, so callers may pass a value below 0 or beyond the
  // maximum.
  bar->setValue(value);
}

// Binary search works because rows follow each other without gaps. With rows of 50 starting at 0,
// [100, 200) gives {2, 3}: row 1 ends at 100 and row 4 starts at 200, so both stay out. An empty
// list gives {0, -1}, which the callers' loops skip.
std::pair<int, int> FancyList::rowsBetween(int from, int to) const {
  const auto first = std::partition_point(m_rows.cbegin(), m_rows.cend(), [from](const LaidOutRow& row) {
    return row.top + row.height <= from;
  });
  const auto end = std::partition_point(first, m_rows.cend(),
                                        [to](const LaidOutRow& row) { return row.top < to; });
  return {static_cast<int>(first - m_rows.cbegin()), static_cast<int>(end - m_rows.cbegin()) - 1};
}

std::pair<int, int> FancyList::rowsNearView() const {
  const int viewHeight = viewport()->height();
  // Short content makes this negative: 150 of content in a view 400 high packs by 250, so the view
  // starts at -250 and the row with top 0 appears at y 250.
  const int viewTop = scrollValue() - packOffset();
  const int extent = static_cast<int>(kFancyListBuildExtentViews * viewHeight);
  return rowsBetween(viewTop - extent, viewTop + viewHeight + extent);
}

// Corrects assumed heights and moves the scroll value by what changed above the pivot, the row
// that must not move on screen. A height cached for another width counts as unmeasured.
bool FancyList::measureRowsNearView() {
  const int width = viewport()->width();
  const int viewHeight = viewport()->height();
  const int viewTop = scrollValue() - packOffset();
  const auto isMeasured = [&](int row) {
    const auto measured = m_heights.constFind(m_rows[row].key);
    return measured != m_heights.cend() && measured->width == width;
  };
  // The lowest row in view measured before stays where it is; without one, the bottom end when
  // the view is there, else the top row in view.
  const auto [firstInView, lastInView] = rowsBetween(viewTop, viewTop + viewHeight);
  int pivot = -1;
  for (int row = lastInView; row >= firstInView && pivot < 0; --row) {
    if (isMeasured(row)) pivot = row;
  }
  // Taken before any height changes, since the new range would make the old bottom look like a
  // place further up.
  const bool atBottom = scrollValue() >= maxValue();
  const auto [first, last] = rowsNearView();
  int firstChanged = -1;
  int shift = 0;
  for (int row = first; row <= last; ++row) {
    if (isMeasured(row)) continue;
    const int height = rowHeight(widgetFor(row), width);
    m_heights.insert(m_rows[row].key, {width, height});
    const int delta = height - m_rows[row].height;
    if (delta == 0) continue;
    m_rows[row].height = height;
    if (firstChanged < 0) firstChanged = row;
    // Only growth above the fixed row shifts the view: a row there assumed 56 and measured 80 adds
    // 24 to the scroll value. Rows below it just push later ones down.
    const bool above = pivot >= 0 ? row < pivot : atBottom || row < firstInView;
    if (above) shift += delta;
  }
  if (firstChanged < 0) return false;
  // Rows before the first changed one keep their tops, so the sum starts there.
  int y = m_rows[firstChanged].top;
  for (int row = firstChanged; row < m_rows.size(); ++row) {
    m_rows[row].top = y;
    y += m_rows[row].height;
  }
  m_contentHeight = y;
  const bool keepBottom = atBottom && pivot < 0;
  // setRange() clamps the largest int to the new maximum, which keeps the view at the bottom.
  setRange(keepBottom ? std::numeric_limits<int>::max() : scrollValue() + shift);
  return true;
}

void FancyList::placeRows() {
  // The work is in the condition: it repeats until no height differs from its estimate or the
  // passes run out.
  for (int pass = 0; pass < kFancyListMeasurePasses && measureRowsNearView(); ++pass) {
  }
  const int width = viewport()->width();
  const int viewHeight = viewport()->height();
  const int viewTop = scrollValue() - packOffset();
  const auto [firstNear, lastNear] = rowsNearView();
  // Measuring skips rows whose height is cached, so a row that lost its widget and comes near
  // again is built here.
  for (int row = firstNear; row <= lastNear; ++row) widgetFor(row);
  if (m_loading) m_loading->setVisible(m_loadingVisible);
  // The loading row starts at content coordinate 0, so its place in the viewport is -viewTop.
  if (m_loadingVisible && m_loading) m_loading->setGeometry(0, -viewTop, width, loadingHeight());
  // Rows far from the view give their widgets up; the others take their places.
  const int keepExtent = kFancyListKeepExtentViews * viewHeight;
  const auto [first, last] = rowsBetween(viewTop - keepExtent, viewTop + viewHeight + keepExtent);
  QSet<QString> near;
  for (int row = first; row <= last; ++row) {
    const LaidOutRow& laidOut = m_rows[row];
    QWidget* widget = m_widgets.value(laidOut.key);
    if (!widget) continue;
    near.insert(laidOut.key);
    widget->setGeometry(0, laidOut.top - viewTop, width, laidOut.height);
  }
  for (auto it = m_widgets.begin(); it != m_widgets.end();) {
    if (near.contains(it.key())) {
      ++it;
    } else {
      // Hidden at once because deleteLater() leaves it alive until the event loop runs. Its cached
      // height stays, so the layout doesn't jump when the row returns.
      it.value()->hide();
      it.value()->deleteLater();
      it = m_widgets.erase(it);
    }
  }
}

void FancyList::remeasureBuiltRows() {
  const int width = viewport()->width();
  bool changed = false;
  for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
    const int height = rowHeight(it.value(), width);
    const auto measured = m_heights.find(it.key());
    if (measured != m_heights.end() && measured->width == width && measured->height == height) continue;
    m_heights.insert(it.key(), {width, height});
    changed = true;
  }
  // A layout request that leaves the heights as they were ends here instead of causing another
  // layout.
  if (!changed) return;
  // Only after the loop, because placing rows can erase entries from m_widgets.
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

// Of repeated ids the last item wins but takes the first one's place: [a1, b1, a2] becomes [a2,
// b1]. If b is already in the list, its row takes b1 and only [a2] is returned for the caller to
// add.
QList<FancyListItem> FancyList::mergeExisting(const QList<FancyListItem>& items) {
  QList<FancyListItem> incoming;
  QHash<QString, qsizetype> incomingAt;
  for (const FancyListItem& item : items) {
    const QString key = keyOf(item.id);
    const auto same = incomingAt.constFind(key);
    if (same != incomingAt.cend()) {
      incoming[*same] = item;
    } else {
      incomingAt.insert(key, incoming.size());
      incoming << item;
    }
  }
  QList<bool> merged(incoming.size(), false);
  for (QList<FancyListItem>* run : {&m_upper, &m_lower}) {
    for (FancyListItem& element : *run) {
      if (incomingAt.isEmpty()) break;
      const auto found = incomingAt.find(keyOf(element.id));
      if (found == incomingAt.end()) continue;
      // The row shows the new item's content.
      forgetRow(element.id);
      element = incoming[*found];
      merged[*found] = true;
      // Found ids leave the lookup, so the search can stop once it is empty.
      incomingAt.erase(found);
    }
  }
  QList<FancyListItem> added;
  for (qsizetype i = 0; i < incoming.size(); ++i) {
    if (!merged[i]) added << incoming[i];
  }
  return added;
}

// Items are expected newest first: the upper run grows at its end, so the last one becomes the top
// row.
void FancyList::addItemsOnTop(const QList<FancyListItem>& items) {
  const QList<FancyListItem> added = mergeExisting(items);
  m_upper << added;
  // Needed even when nothing was added, as replaced rows have lost their widgets and heights.
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

// Items are expected oldest first, so the last one becomes the bottom row.
void FancyList::addItemsToBottom(const QList<FancyListItem>& items) {
  const QList<FancyListItem> added = mergeExisting(items);
  // The items only replaced rows in place, so there is nothing new to scroll to.
  if (added.isEmpty()) {
    relayout(Anchor::top);
    return;
  }
  // The last report decides, not the scroll bar, so a move not yet reported doesn't count.
  const bool wasAtBottom = m_reported.position == FancyListScrollPosition::bottom;
  if (contentOverflows()) {
    // Below the anchor: the rows in view stay where they are.
    m_lower << added;
    relayout(Anchor::top);
  } else {
    // Short content stays in the upper run, packed against the bottom: the new rows come in
    // at the anchor, the bottom edge, and push the others up.
    m_upper = QList<FancyListItem>(added.crbegin(), added.crend()) +
              QList<FancyListItem>(m_lower.crbegin(), m_lower.crend()) + m_upper;
    // With upper [3, 2, 1], lower [4] and new [5, 6], the upper run is now [6, 5, 4, 3, 2, 1]; the
    // lower run must be emptied or 4 would appear twice.
    m_lower.clear();
    relayout(Anchor::bottom);
  }
  handleLoadingWidget();
  if (wasAtBottom) {
    // Someone reading the newest rows follows the new ones; elsewhere the view stays put.
    animateToBottom(m_settings.scrollAfterAddDuration);
  } else {
    scheduleScrollInfo();
  }
}

void FancyList::addItemToBottomAndScroll(const FancyListItem& item) {
  // Read before the add, which can itself send a report. From the bottom, the add already scrolls
  // for a new item; from elsewhere the longer scroll is started from the event loop.
  const bool wasAtBottom = m_reported.position == FancyListScrollPosition::bottom;
  addItemsToBottom({item});
  if (!wasAtBottom) {
    QTimer::singleShot(0, this, [this] { scrollToBottom(); });
  }
}

// Only the runs are edited here; relayout() then drops the heights and widgets of the items that
// went.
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
  // Lower [4, 5] and upper [3, 2, 1] join as [5, 4, 3, 2, 1], so a count of 2 keeps [5, 4]. A
  // count of 0 keeps nothing.
  m_upper = newestFirst.mid(0, count);
  m_lower.clear();
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

void FancyList::clear() {
  m_upper.clear();
  m_lower.clear();
  // Clearing the flag is enough: relayout() ends in placeRows(), which hides the loading widget.
  m_loadingVisible = false;
  relayout(Anchor::bottom);
  scheduleScrollInfo();
}

void FancyList::scrollToBottom() { animateToBottom(m_settings.scrollToBottomDuration); }

// Looks for the given id first and then for the new item's own id, and replaces the first hit.
// When neither is in the list, nothing changes.
void FancyList::replaceItemWithId(const QVariant& id, const FancyListItem& item) {
  for (const QVariant& wanted : {id, item.id}) {
    for (QList<FancyListItem>* run : {&m_upper, &m_lower}) {
      qsizetype hit = -1;
      for (qsizetype i = 0; i < run->size() && hit < 0; ++i) {
        if ((*run)[i].id == wanted) hit = i;
      }
      if (hit < 0) continue;
      forgetRow((*run)[hit].id);
      forgetRow(item.id);
      // Every other row carrying the new id goes; the hit keeps its place.
      for (QList<FancyListItem>* other : {&m_upper, &m_lower}) {
        // Backwards, so a removal doesn't shift the indexes still to be visited.
        for (qsizetype i = other->size() - 1; i >= 0; --i) {
          if ((other == run && i == hit) || (*other)[i].id != item.id) continue;
          other->removeAt(i);
          // A removal before the hit moves it up. In [9, 5, 7], replacing 5 with an item of id 9
          // removes index 0, so the hit goes from 1 to 0 and the result is [9, 7].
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

// The top row is the end of the upper run or, when that is empty, the start of the lower one.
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
  // Built on first use and kept when hidden, so later shows reuse the same widget.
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

// The loading row's own height is left out, or it could justify itself: 390 of rows and a loading
// row of 40 exceed a view of 400, but the rows alone don't, so it is hidden.
void FancyList::handleLoadingWidget() {
  if (!m_settings.loadingWidget) return;
  // The loading row is there only while there is something to scroll.
  const bool overflows = m_contentHeight - loadingHeight() > viewport()->height();
  if (overflows && !m_loadingVisible) showLoadingView();
  if (!overflows && m_loadingVisible) hideLoadingView();
}

void FancyList::scheduleScrollInfo() {
  if (m_reportScheduled) return;
  m_reportScheduled = true;
  QTimer::singleShot(0, this, [this] {
    // Cleared before reporting, so a callback that changes the list can queue the next report.
    m_reportScheduled = false;
    reportScrollInfo();
  });
}

void FancyList::reportScrollInfo() {
  ScrollInfo info;
  const int max = maxValue();
  const int offset = max - scrollValue();
  // Tested first, so an empty or short list counts as being at the bottom although it is also at
  // its top.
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
  // Stored before the callback, which may read scrollInfo() or change the list.
  m_reported = info;
  if (m_settings.onScrollInfo) m_settings.onScrollInfo(info);
}

void FancyList::animateToBottom(std::chrono::milliseconds duration) {
  // A running animation needs no restart, since its steps read the current bottom each time.
  if (m_animating) return;
  m_animating = true;
  // A step carries the number it was started with and does nothing once the counter has moved on.
  const quint64 generation = ++m_animationGeneration;
  QTimer::singleShot(0, this, [this, generation, duration] {
    if (generation != m_animationGeneration) return;
    stepAnimation(generation, scrollValue(), m_settings.clock->now().toMSecsSinceEpoch(),
                  duration);
  });
  // Reported right away, so the listener knows of the animation before its first move.
  reportScrollInfo();
}

void FancyList::stepAnimation(quint64 generation, int startValue, qint64 startMs,
                              std::chrono::milliseconds duration) {
  if (generation != m_animationGeneration) return;
  const qint64 elapsed = m_settings.clock->now().toMSecsSinceEpoch() - startMs;
  // With a duration of 200 ms, 50 ms gives 0.25 and anything from 200 ms gives 1. A zero duration
  // jumps straight to the end.
  const double progress =
      duration.count() > 0 ? std::min(1.0, double(elapsed) / double(duration.count())) : 1.0;
  // Read anew each step because rows may arrive or be measured on the way; the start value stays
  // fixed.
  const int target = maxValue();
  setScrollValue(startValue +
                 int(std::lround((target - startValue) * fancyListCurve().valueForProgress(progress))));
  if (progress < 1.0) {
    // The scheduled call isn't tied to this widget's lifetime, so it has to check that the list
    // still exists.
    QPointer<FancyList> self(this);
    m_settings.scheduler->schedule(kFancyListFrame, [self, generation, startValue, startMs,
                                                     duration] {
      if (self) self->stepAnimation(generation, startValue, startMs, duration);
    });
    return;
  }
  // Cleared before going on, because animateToBottom() returns at once while it is set.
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
  // Invalidates both a start still waiting in the event loop and a step already scheduled.
  ++m_animationGeneration;
  m_animating = false;
  scheduleScrollInfo();
}

void FancyList::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // A new width makes cached heights mere estimates; the rows near the view are measured again
  // while the distance to the bottom is kept.
  relayout(Anchor::bottom);
  handleLoadingWidget();
  scheduleScrollInfo();
}

void FancyList::scrollContentsBy(int, int) {
  // Rows are placed from the scroll value itself, so the passed deltas aren't needed.
  placeRows();
  scheduleScrollInfo();
}

bool FancyList::viewportEvent(QEvent* event) {
  // A row asks for another size.
  if (event->type() == QEvent::LayoutRequest) remeasureBuiltRows();
  // The user takes over: a drag or a wheel stops the way to the bottom.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel ||
      event->type() == QEvent::TouchBegin) {
    cancelAnimation();
  }
  return QAbstractScrollArea::viewportEvent(event);
}

// A press on the scroll bar doesn't reach the viewport, so it is caught here to stop the
// animation; the bar still handles it.
bool FancyList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalScrollBar() && event->type() == QEvent::MouseButtonPress) {
    cancelAnimation();
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

#include "moc_fancy_list.cpp"
