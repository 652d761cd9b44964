#include "quitter/usecase/onboarding/ui/stats_item.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/pretty_string.h"

namespace {
constexpr int kStatsItemOuterPadding = 16;
constexpr int kStatsItemInnerPadding = 8;
constexpr double kStatsItemCornerRadius = 12;

// Shrinks the label's font until its widest line fits, never enlarging it past its style.
void fitLabelWidth(ThemedTextLabel* label, int width) {
  QFont font = label->font();
  if (width <= 0 || font.pixelSize() <= 0) return;
  const QStringList lines = label->text().split(u'\n');
  auto widest = [&lines](const QFont& f) {
    const QFontMetricsF metrics(f);
    double result = 0;
    for (const QString& line : lines) result = std::max(result, metrics.horizontalAdvance(line));
    return result;
  };
  while (font.pixelSize() > 8 && widest(font) > width) font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
}
}  // namespace

StatsItem::StatsItem(QWidget* icon, const QString& value, const QString& label, QWidget* parent)
    : QWidget(parent),
      m_value(new ThemedTextLabel(QString(),
                                  [](const QWidget* widget) {
                                    AppTextStyle style;
                                    style.size = 16;
                                    style.weight = 600;
                                    style.color = primaryTextAdaptive(widget);
                                    return style;
                                  })),
      m_label(new ThemedTextLabel(QString(), [](const QWidget* widget) {
        AppTextStyle style = AppThemeData::of(widget).textTheme.bodySmall;
        style.color = secondaryTextAdaptive(widget);
        return style;
      })) {
  setObjectName("stats_item");
  m_value->setObjectName("stats_item_value");
  m_label->setObjectName("stats_item_label");
  // Scaled down to fit instead of wrapped.
  m_value->setWordWrap(false);
  m_label->setWordWrap(false);
  m_value->setAlignment(Qt::AlignCenter);
  m_label->setAlignment(Qt::AlignCenter);
  auto* column = new QVBoxLayout(this);
  const int padding = kStatsItemOuterPadding + kStatsItemInnerPadding;
  column->setContentsMargins(padding, padding, padding, padding);
  column->setSpacing(0);
  column->addWidget(icon, 0, Qt::AlignHCenter);
  column->addSpacing(8);
  column->addWidget(m_value);
  column->addWidget(m_label);
  setTexts(value, label);
}

void StatsItem::setTexts(const QString& value, const QString& label) {
  m_value->setText(value);
  m_label->setText(PrettyString(label).splitInHalf());
  scaleDownToFit();
}

QString StatsItem::value() const { return m_value->text(); }
QString StatsItem::label() const { return m_label->text(); }

void StatsItem::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scaleDownToFit();
}

void StatsItem::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  scaleDownToFit();
}

void StatsItem::scaleDownToFit() {
  const int width = contentsRect().width();
  fitLabelWidth(m_value, width);
  fitLabelWidth(m_label, width);
}

void StatsItem::paintEvent(QPaintEvent*) {
  // The card inside the outer padding.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  card.addRoundedRect(
      QRectF(rect()).adjusted(kStatsItemOuterPadding / 2.0, kStatsItemOuterPadding / 2.0,
                              -kStatsItemOuterPadding / 2.0, -kStatsItemOuterPadding / 2.0),
      kStatsItemCornerRadius, kStatsItemCornerRadius);
  painter.fillPath(card, AppThemeData::of(this).colorScheme.surfaceContainerHigh);
}

#include "moc_stats_item.cpp"
