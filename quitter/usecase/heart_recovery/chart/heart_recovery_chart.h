#pragma once

#include <QDate>
#include <QPointer>
#include <optional>

#include "common/widget/localized_widget.h"
#include "quitter/usecase/heart_recovery/chart/rhr_chart_point.h"
#include "quitter/usecase/heart_recovery/chart/rhr_chart_range.h"
#include "quitter/usecase/heart_recovery/data/resting_heart_rate_data.h"

class QLabel;
class QVBoxLayout;
class AppLocalizations;

// The daily resting heart rates on a time axis, grey before the quit day and green after, with
// the quit day marked. The full form adds value labels, a legend and a caption of the touched
// point; the compact form (the health card's) has none of them. Made again for new data or a
// new span, which also clears the selection.
class HeartRecoveryChart : public LocalizedWidget {
  Q_OBJECT
 public:
  static const QColor kBeforeColor;
  static const QColor kAfterColor;
  static constexpr int kFullHeight = 220;
  static constexpr int kCompactHeight = 130;

  HeartRecoveryChart(RestingHeartRateData data, QDate start, QDate end,
                     std::optional<int> bucketCount, bool compact, QWidget* parent = nullptr);

  const RestingHeartRateData& data() const { return m_data; }
  QDate start() const { return m_start; }
  QDate end() const { return m_end; }
  bool compact() const { return m_compact; }
  QDate quitDay() const { return m_data.windows().quitDate(); }

  QList<RhrChartPoint> points() const;
  QList<RhrChartPoint> contextPoints() const;
  RhrChartRange scale() const;
  // The plot's left edge in the drawing: room for the value labels in the full form.
  double plotLeft() const { return m_compact ? 0 : 40; }

  // Selects the point nearest the day under `x` (in the chart area's coordinates).
  void selectAt(double x, double width);
  const std::optional<RhrChartPoint>& selected() const { return m_selected; }

  // "Mar 4 – Mar 10: 61.3 bpm".
  QString describe(const RhrChartPoint& point) const;
  // What a screen reader hears for the chart area.
  QString accessibleDescription() const;

 protected:
  void retranslate(const AppLocalizations& texts) override;

 private:
  void updateCaption();

  RestingHeartRateData m_data;
  QDate m_start;
  QDate m_end;
  std::optional<int> m_bucketCount;
  bool m_compact;
  std::optional<RhrChartPoint> m_selected;
  const AppLocalizations* m_texts = nullptr;
  QVBoxLayout* m_column;
  QPointer<QLabel> m_caption;
  QPointer<QWidget> m_area;
};
