#include "quitter/usecase/heart_recovery/chart/heart_recovery_chart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/locale/number_format.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/human_readable_time_formatter.h"
#include "quitter/usecase/heart_recovery/chart/rhr_named_icon.h"
#include "quitter/usecase/heart_recovery/chart/heart_recovery_empty_state.h"

const QColor HeartRecoveryChart::kBeforeColor = QColor(97, 97, 97);
const QColor HeartRecoveryChart::kAfterColor = QColor(82, 208, 148);

namespace {

constexpr double kChartTop = 14;
constexpr double kChartRightInset = 8;
constexpr double kChartBottomInset = 32;

QDateTime chartMidnight(QDate day) { return QDateTime(day, QTime(0, 0)); }

QColor chartAlpha(QColor color, double alpha) {
  color.setAlphaF(static_cast<float>(alpha));
  return color;
}

QFont chartLabelFont(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodySmall;
  style.size = 11;
  return style.font(widget->font());
}

// The drawing and the touch area of the chart.
class HeartRecoveryChartArea : public QWidget {
 public:
  explicit HeartRecoveryChartArea(HeartRecoveryChart* chart)
      : QWidget(chart), m_chart(chart) {
    setObjectName("heart-recovery-chart-interaction");
    setFixedHeight(chart->compact() ? HeartRecoveryChart::kCompactHeight
                                    : HeartRecoveryChart::kFullHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { select(event); }
  void mouseMoveEvent(QMouseEvent* event) override { select(event); }
  void paintEvent(QPaintEvent*) override;

 private:
  void select(QMouseEvent* event) {
    // A chart that ignores touches (the card's) leaves them to what holds it.
    if (m_chart->testAttribute(Qt::WA_TransparentForMouseEvents) || m_chart->points().isEmpty()) {
      event->ignore();
      return;
    }
    m_chart->selectAt(event->position().x(), width());
    update();
  }
  double x(QDate day) const;
  double y(double value) const;
  void paintGrid(QPainter& painter) const;
  void paintExtensions(QPainter& painter, const QList<RhrChartPoint>& points, double quitX) const;
  void paintLine(QPainter& painter, const QList<RhrChartPoint>& points, double quitX) const;
  void paintDots(QPainter& painter, const QList<RhrChartPoint>& points) const;

  HeartRecoveryChart* m_chart;
  RhrChartRange m_range;
  QRectF m_plot;
};

double HeartRecoveryChartArea::x(QDate day) const {
  const QDateTime start = chartMidnight(m_chart->start());
  const double span = std::max<qint64>(1, start.msecsTo(chartMidnight(m_chart->end())));
  return m_plot.left() + static_cast<double>(start.msecsTo(chartMidnight(day))) / span * m_plot.width();
}

double HeartRecoveryChartArea::y(double value) const {
  return m_plot.bottom() -
         (value - m_range.low) / (m_range.high - m_range.low) * (m_plot.bottom() - kChartTop);
}

void HeartRecoveryChartArea::paintGrid(QPainter& painter) const {
  const QColor onSurface = AppThemeData::of(this).colorScheme.onSurface;
  const NumberFormat format = NumberFormat::decimalPattern(CurrentLocale().getAppLocaleCode());
  painter.setFont(chartLabelFont(this));
  for (double v = m_range.low; v <= m_range.high; v += m_range.unit) {
    painter.setPen(QPen(chartAlpha(onSurface, 0.16), 1));
    painter.drawLine(QPointF(m_plot.left(), y(v)), QPointF(m_plot.right(), y(v)));
    if (m_chart->compact()) continue;
    painter.setPen(onSurface);
    const QRectF box(0, y(v) - 7, m_plot.left() - 8, painter.fontMetrics().height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignTop, format.format(std::round(v)));
  }
}

void HeartRecoveryChartArea::paintExtensions(QPainter& painter, const QList<RhrChartPoint>& points,
                                             double quitX) const {
  const auto dotted = [&](double from, double to, double atY) {
    for (double dash = from; dash < to; dash += 7) {
      const double dashEnd = std::min(dash + 3, to);
      const double split = std::clamp(quitX, dash, dashEnd);
      painter.setPen(QPen(HeartRecoveryChart::kBeforeColor, 2, Qt::SolidLine, Qt::FlatCap));
      if (split > dash) painter.drawLine(QPointF(dash, atY), QPointF(split, atY));
      painter.setPen(QPen(HeartRecoveryChart::kAfterColor, 2, Qt::SolidLine, Qt::FlatCap));
      if (dashEnd > split) painter.drawLine(QPointF(split, atY), QPointF(dashEnd, atY));
    }
  };
  const RhrChartPoint& first = points.first();
  dotted(m_plot.left(), x(first.firstDay()), y(first.beatsPerMinute()));
  const RhrChartPoint& last = points.last();
  dotted(x(last.firstDay()), m_plot.right(), y(last.beatsPerMinute()));
}

void HeartRecoveryChartArea::paintLine(QPainter& painter, const QList<RhrChartPoint>& points,
                                       double quitX) const {
  QPainterPath line;
  for (const RhrChartPoint& point : points) {
    const QPointF at(x(point.firstDay()), y(point.beatsPerMinute()));
    if (line.elementCount() == 0) {
      line.moveTo(at);
    } else {
      line.lineTo(at);
    }
  }
  QPainterPath area = line;
  area.lineTo(x(points.last().firstDay()), m_plot.bottom());
  area.lineTo(x(points.first().firstDay()), m_plot.bottom());
  area.closeSubpath();
  const QRectF parts[] = {QRectF(QPointF(m_plot.left(), kChartTop), QPointF(quitX, m_plot.bottom())),
                          QRectF(QPointF(quitX, kChartTop), QPointF(m_plot.right(), m_plot.bottom()))};
  const QColor colors[] = {HeartRecoveryChart::kBeforeColor, HeartRecoveryChart::kAfterColor};
  for (int i = 0; i < 2; ++i) {
    if (parts[i].width() <= 0) continue;
    painter.save();
    painter.setClipRect(parts[i], Qt::IntersectClip);
    QLinearGradient fill(0, kChartTop, 0, m_plot.bottom());
    fill.setColorAt(0, chartAlpha(colors[i], 0.25));
    fill.setColorAt(1, chartAlpha(colors[i], 0));
    painter.fillPath(area, fill);
    painter.setPen(QPen(colors[i], 2));
    painter.drawPath(line);
    painter.restore();
  }
}

void HeartRecoveryChartArea::paintDots(QPainter& painter,
                                       const QList<RhrChartPoint>& points) const {
  const QColor background = AppThemeData::of(this).cardColor;
  const auto dot = [&](const RhrChartPoint& point, double radius) {
    const QPointF at(x(point.firstDay()), y(point.beatsPerMinute()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawEllipse(at, radius + 1.5, radius + 1.5);
    painter.setBrush(point.firstDay() < m_chart->quitDay() ? HeartRecoveryChart::kBeforeColor
                                                           : HeartRecoveryChart::kAfterColor);
    painter.drawEllipse(at, radius, radius);
  };
  for (const RhrChartPoint& point : points) {
    if (point.firstDay() < m_chart->start() || point.firstDay() > m_chart->end()) continue;
    dot(point, 2.5);
  }
  if (m_chart->selected()) dot(*m_chart->selected(), 5);
}

void HeartRecoveryChartArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  m_range = m_chart->scale();
  m_plot = QRectF(QPointF(m_chart->plotLeft(), kChartTop),
                  QPointF(width() - kChartRightInset, height() - kChartBottomInset));
  const QColor onSurface = AppThemeData::of(this).colorScheme.onSurface;
  paintGrid(painter);

  const QList<RhrChartPoint> points = m_chart->contextPoints();
  const double quitX = std::clamp(x(m_chart->quitDay()), m_plot.left(), m_plot.right());
  painter.save();
  painter.setClipRect(m_plot.adjusted(-5, -5, 5, 5));
  if (!points.isEmpty()) paintExtensions(painter, points, quitX);
  if (points.size() >= 2) paintLine(painter, points, quitX);
  if (m_chart->quitDay() >= m_chart->start() && m_chart->quitDay() <= m_chart->end()) {
    QPen dashed(chartAlpha(onSurface, 0.65), 1, Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({5, 5});
    painter.setPen(dashed);
    painter.drawLine(QPointF(quitX, kChartTop), QPointF(quitX, m_plot.bottom()));
  }
  if (const std::optional<RhrChartPoint>& selected = m_chart->selected()) {
    painter.setPen(QPen(chartAlpha(onSurface, 0.75), 1));
    const double at = x(selected->firstDay());
    painter.drawLine(QPointF(at, kChartTop), QPointF(at, m_plot.bottom()));
  }
  painter.restore();
  paintDots(painter, points);

  HumanReadableTimeFormatter formatter;
  painter.setFont(chartLabelFont(this));
  painter.setPen(onSurface);
  const double labelTop = m_plot.bottom() + 8;
  const double labelHeight = height() - labelTop;
  painter.drawText(QRectF(m_plot.left(), labelTop, m_plot.width(), labelHeight),
                   Qt::AlignLeft | Qt::AlignTop,
                   formatter.formatSkeleton(chartMidnight(m_chart->start()), u"MMMd"));
  painter.drawText(QRectF(m_plot.left(), labelTop, m_plot.width(), labelHeight),
                   Qt::AlignRight | Qt::AlignTop,
                   formatter.formatSkeleton(chartMidnight(m_chart->end()), u"MMMd"));
}

// One entry of the legend: a dot in the line's colour and its label.
QWidget* chartLegendEntry(const QColor& color, const QString& label) {
  auto* entry = new QWidget;
  auto* row = new QHBoxLayout(entry);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(6);
  row->addWidget(new RhrNamedIcon(QStringLiteral("circle"), 10, color));
  row->addWidget(new ThemedTextLabel(
      label, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodySmall; }));
  return entry;
}

}  // namespace

HeartRecoveryChart::HeartRecoveryChart(RestingHeartRateData data, QDate start, QDate end,
                                       std::optional<int> bucketCount, bool compact,
                                       QWidget* parent)
    : LocalizedWidget(parent),
      m_data(std::move(data)),
      m_start(start),
      m_end(end),
      m_bucketCount(bucketCount),
      m_compact(compact),
      m_column(new QVBoxLayout(this)) {
  setObjectName("heart_recovery_chart");
  m_column->setContentsMargins(0, 0, 0, 0);
  m_column->setSpacing(0);
}

QList<RhrChartPoint> HeartRecoveryChart::points() const {
  return rhrChartPoints(m_data.records(), m_start, m_end, quitDay(), m_bucketCount);
}

QList<RhrChartPoint> HeartRecoveryChart::contextPoints() const {
  return rhrChartContextPoints(m_data.records(), m_start, m_end, quitDay(), m_bucketCount);
}

RhrChartRange HeartRecoveryChart::scale() const {
  QList<double> values;
  if (m_compact) {
    for (const RhrChartPoint& point : contextPoints()) values.append(point.beatsPerMinute());
  } else {
    // The whole history, so that the axis stays put while the user pages.
    for (const RestingHeartRateRecord& record : m_data.records()) {
      values.append(record.beatsPerMinute());
    }
  }
  return RhrChartRange::of(values, m_compact);
}

void HeartRecoveryChart::selectAt(double x, double width) {
  const QList<RhrChartPoint> candidates = points();
  if (candidates.isEmpty()) return;
  const double left = plotLeft();
  const double available = width - left - kChartRightInset;
  const double fraction = available > 0 ? std::clamp((x - left) / available, 0.0, 1.0) : 0.0;
  const QDateTime start = chartMidnight(m_start);
  const double target = static_cast<double>(start.toMSecsSinceEpoch()) +
                        fraction * static_cast<double>(start.msecsTo(chartMidnight(m_end)));
  const RhrChartPoint* nearest = nullptr;
  double nearestDistance = 0;
  for (const RhrChartPoint& point : candidates) {
    const double distance = std::fabs(
        static_cast<double>(chartMidnight(point.firstDay()).toMSecsSinceEpoch()) - target);
    if (!nearest || distance < nearestDistance) {
      nearest = &point;
      nearestDistance = distance;
    }
  }
  m_selected = *nearest;
  updateCaption();
}

QString HeartRecoveryChart::describe(const RhrChartPoint& point) const {
  HumanReadableTimeFormatter formatter;
  const QDate today = m_data.windows().today();
  const char16_t* skeleton = rhrDateFormat({point.firstDay(), point.lastDay()}, today);
  QString dates = formatter.formatSkeleton(chartMidnight(point.firstDay()), skeleton);
  if (point.firstDay() != point.lastDay()) {
    dates += QStringLiteral(" – ") + formatter.formatSkeleton(chartMidnight(point.lastDay()), skeleton);
  }
  const NumberFormat format = NumberFormat::pattern(CurrentLocale().getAppLocaleCode(), "0.#");
  const QString unit = m_texts ? m_texts->heart_recovery_unit() : QString();
  return dates + QStringLiteral(": ") + format.format(point.beatsPerMinute()) + ' ' + unit;
}

QString HeartRecoveryChart::accessibleDescription() const {
  if (!m_texts) return QString();
  const QDate today = m_data.windows().today();
  const QString quitDate = HumanReadableTimeFormatter().formatSkeleton(
      chartMidnight(quitDay()), rhrDateFormat({quitDay()}, today));
  QStringList parts{m_texts->heart_recovery_resting(), m_texts->my_profile_quit_date(quitDate)};
  for (const RhrChartPoint& point : contextPoints()) parts.append(describe(point));
  return parts.join(QStringLiteral(". "));
}

void HeartRecoveryChart::updateCaption() {
  if (m_caption) m_caption->setText(m_selected ? describe(*m_selected) : QString());
}

void HeartRecoveryChart::retranslate(const AppLocalizations& texts) {
  m_texts = &texts;
  while (QLayoutItem* item = m_column->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  if (!m_compact) {
    m_caption = new ThemedTextLabel(
        QString(), [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodySmall; });
    m_caption->setObjectName("heart-recovery-chart-caption");
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setMinimumHeight(m_caption->fontMetrics().height());
    m_column->addWidget(m_caption);
    updateCaption();
  }
  if (m_data.records().isEmpty()) {
    m_column->addWidget(new HeartRecoveryEmptyState);
    return;
  }
  m_area = new HeartRecoveryChartArea(this);
  m_area->setAccessibleName(accessibleDescription());
  m_column->addWidget(m_area);
  if (m_compact) return;
  m_column->addSpacing(8);
  auto* legendBox = new QWidget;
  legendBox->setObjectName("heart_recovery_chart_legend");
  auto* legend = new QHBoxLayout(legendBox);
  legend->setContentsMargins(0, 0, 0, 0);
  legend->setSpacing(16);
  legend->addStretch(1);
  legend->addWidget(chartLegendEntry(kBeforeColor, texts.heart_recovery_before_legend()));
  legend->addWidget(chartLegendEntry(kAfterColor, texts.heart_recovery_after_legend()));
  legend->addStretch(1);
  m_column->addWidget(legendBox);
}

#include "moc_heart_recovery_chart.cpp"
