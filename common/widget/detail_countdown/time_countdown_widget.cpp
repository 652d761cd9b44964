#include "common/widget/detail_countdown/time_countdown_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_texts.h"
#include "common/widget/layout/app_container.h"

TimeCountdownWidget::Split TimeCountdownWidget::split(std::chrono::microseconds remaining) {
  const qint64 us = remaining.count();
  const qint64 wholeDays = us / 86'400'000'000LL;
  const auto years = static_cast<qint64>(std::floor(static_cast<double>(wholeDays) / 365.0));
  return Split{years, wholeDays - 365 * years, us / 3'600'000'000LL - 24 * wholeDays,
               (us / 60'000'000LL) % 60, (us / 1'000'000LL) % 60};
}

TimeCountdownWidget::TimeCountdownWidget(std::chrono::microseconds remaining, QWidget* parent)
    : LocalizedWidget(parent), m_remaining(remaining) {
  setObjectName("time_countdown");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(12, 12, 12, 12);
  auto* row = new QWidget;
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(8, 8, 8, 8);
  rowLayout->setSpacing(0);
  for (int i = 0; i < 5; ++i) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* value = new ThemedTextLabel(QString(), [](const QWidget* w) {
      AppTextStyle style = AppThemeData::of(w).textTheme.titleLarge;
      style.weight = 600;
      return style;
    });
    value->setAlignment(Qt::AlignCenter);
    value->setWordWrap(false);
    auto* label = new ThemedTextLabel(QString(), bodyMediumSecondaryTextStyle);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    column->addWidget(value);
    column->addWidget(label);
    rowLayout->addWidget(box, 1, Qt::AlignVCenter);
    m_cells.append({box, value, label});
  }
  outer->addWidget(new AppContainer(row));
  retranslate(appTexts(this));
}

void TimeCountdownWidget::setRemaining(std::chrono::microseconds remaining) {
  m_remaining = remaining;
  retranslate(appTexts(this));
}

void TimeCountdownWidget::retranslate(const AppLocalizations& texts) {
  const Split s = split(m_remaining);
  const std::array<std::pair<qint64, QString>, 5> values{{
      {s.years, texts.health_countdown_year(s.years)},
      {s.days, texts.health_countdown_day(s.days)},
      {s.hours, texts.health_countdown_hour(s.hours)},
      {s.minutes, texts.health_countdown_minute(s.minutes)},
      {s.seconds, texts.health_countdown_second(s.seconds)},
  }};
  for (int i = 0; i < 5; ++i) {
    m_cells[i].value->setText(QString::number(values[i].first));
    m_cells[i].label->setText(values[i].second.toLower());
  }
  // Years only from a year on; seconds only under a year.
  m_cells[0].box->setVisible(s.years != 0);
  m_cells[4].box->setVisible(s.years == 0);
}

QStringList TimeCountdownWidget::shownCells() const {
  QStringList cells;
  for (const Cell& cell : m_cells) {
    if (cell.box->isVisibleTo(this)) cells << cell.value->text() + " " + cell.label->text();
  }
  return cells;
}

#include "moc_time_countdown_widget.cpp"
