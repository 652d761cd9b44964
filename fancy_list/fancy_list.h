#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>

#include "fancy_list/fancy_list_item.h"
#include "fancy_list/scroll_info.h"

class FancyListController;
class Scheduler;
class TimeProvider;

// A conversation list anchored at the bottom edge. Its items are two runs around an anchor:
// the upper run grows upwards (older items, newest first) and the lower run downwards (newer
// items below the anchor), so adding at either end never moves the rows in view. Short content
// stays packed against the bottom. Only the rows in view and near it have widgets: a row's
// widget is made when it comes near the view, kept by its id while it stays near, whichever run
// holds it, and dropped once far away. Row heights are measured once per width and cached by
// id; a row not measured yet counts as tall as the measured ones on average, and a measurement
// that differs moves what lies above the rows in view, never those rows. Driven by its
// FancyListController; every change ends by placing the loading row and reporting the position
// (coalesced, from the event loop).
class FancyList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  struct Settings {
    FancyListController* controller = nullptr;
    std::function<void(const ScrollInfo&)> onScrollInfo;
    // The row shown at the very top while there is something to scroll; none: no loading row.
    std::function<QWidget*()> loadingWidget;
    std::chrono::milliseconds scrollAfterAddDuration{200};
    std::chrono::milliseconds scrollToBottomDuration{1000};
    // The animation's steps and time; the registry's (else real time) when absent.
    std::shared_ptr<Scheduler> scheduler;
    std::shared_ptr<TimeProvider> clock;
  };

  explicit FancyList(Settings settings, QWidget* parent = nullptr);
  ~FancyList() override;

  // A new controller takes over; the old one is detached when it was this list's.
  void setController(FancyListController* controller);
  void setLoadingWidget(std::function<QWidget*()> loadingWidget);

  const ScrollInfo& scrollInfo() const { return m_reported; }
  bool isAnimatingToBottom() const { return m_animating; }
  bool isLoadingWidgetVisible() const { return m_loadingVisible; }
  // The widgets of the rows in view and near it, from top to bottom (the loading row left out).
  QList<QWidget*> rowWidgets() const;
  // None while the row is far from the view.
  QWidget* widgetOf(const QVariant& id) const;
  // The distance from the top end (0 at the top), as the scroll bar counts.
  int scrollValue() const;
  void setScrollValue(int value);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class FancyListController;
  enum class Anchor { top, bottom };

  // The controller's commands.
  void addItemsOnTop(const QList<FancyListItem>& items);
  void addItemsToBottom(const QList<FancyListItem>& items);
  void addItemToBottomAndScroll(const FancyListItem& item);
  void deleteWhere(const std::function<bool(const FancyListItem&)>& matches);
  void clearListAndKeepBottomItems(int count);
  void clear();
  void scrollToBottom();
  int itemCount() const { return static_cast<int>(m_upper.size() + m_lower.size()); }
  int bottomOffset() const;
  int topOffset() const;
  void replaceTopItem(const FancyListItem& item);
  void showLoadingView();
  void hideLoadingView();
  void replaceItemWithId(const QVariant& id, const FancyListItem& item);

  // A row as laid out: its id's key, its top (content coordinates, below the loading row) and
  // its height, measured or assumed.
  struct LaidOutRow {
    QString key;
    int top = 0;
    int height = 0;
  };
  struct MeasuredHeight {
    int width = 0;
    int height = 0;
  };

  // Replaces items already in the list in place; the new ones, in their order.
  QList<FancyListItem> mergeExisting(const QList<FancyListItem>& items);
  // The item of a row counted from the top.
  const FancyListItem& itemAt(int row) const;
  bool contentOverflows() const;
  int maxValue() const;
  // Re-lays the rows out keeping the given end's distance, and forgets gone items.
  void relayout(Anchor keep);
  void setRange(int value);
  void placeRows();
  // Builds and measures the rows near the view that have no height for this width yet; answers
  // whether a height differed from the one assumed.
  bool measureRowsNearView();
  void remeasureBuiltRows();
  // The rows that overlap content coordinates [from, to): first and last, first > last for none.
  std::pair<int, int> rowsBetween(int from, int to) const;
  // The rows that have widgets when the view rests.
  std::pair<int, int> rowsNearView() const;
  int loadingHeight() const;
  int packOffset() const;
  void handleLoadingWidget();
  void scheduleScrollInfo();
  void reportScrollInfo();
  void animateToBottom(std::chrono::milliseconds duration);
  void stepAnimation(quint64 generation, int startValue, qint64 startMs,
                     std::chrono::milliseconds duration);
  void cancelAnimation();
  QWidget* widgetFor(int row);
  void forgetRow(const QVariant& id);
  static QString keyOf(const QVariant& id);

  Settings m_settings;
  QList<FancyListItem> m_upper;
  QList<FancyListItem> m_lower;
  // Top to bottom.
  QList<LaidOutRow> m_rows;
  // By key: the built rows' widgets and the measured rows' heights.
  QHash<QString, QWidget*> m_widgets;
  QHash<QString, MeasuredHeight> m_heights;
  QWidget* m_loading = nullptr;
  bool m_loadingVisible = false;
  int m_contentHeight = 0;
  ScrollInfo m_reported;
  bool m_reportScheduled = false;
  bool m_animating = false;
  quint64 m_animationGeneration = 0;
};
