#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class CircularProgressIndicator;
class QAbstractScrollArea;

// Pull-to-refresh over a scroll area: dragging down from the top by more than `kTrigger` and
// letting go shows a progress indicator 40 from the top while the refresh runs. A refresh asked
// for while one runs is not started again.
class PullToRefresh : public QObject {
  Q_OBJECT
 public:
  static constexpr int kTrigger = 80;
  static constexpr int kIndicatorTop = 40;

  PullToRefresh(QAbstractScrollArea* area, std::function<QCoro::Task<>()> onRefresh);

  // As a completed pull does.
  void refresh();
  bool isRefreshing() const { return m_refreshing; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QCoro::Task<> run();
  void placeIndicator(double pulled);

  QPointer<QAbstractScrollArea> m_area;
  std::function<QCoro::Task<>()> m_onRefresh;
  CircularProgressIndicator* m_indicator;
  std::optional<int> m_pressY;
  double m_pulled = 0;
  bool m_refreshing = false;
};
