#include "quitter/usecase/home/overall_progress.h"

#include <QFontMetricsF>
#include <QGridLayout>

#include "common/generated/app_localizations.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/pretty_string.h"
#include "common/widget/app_texts.h"
#include "quitter/usecase/home/quit_stats_change_notifier.h"
#include "quitter/usecase/stats/api/money_label_generator.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"
#include "quitter/widgets/stat_icon.h"

namespace {

constexpr int kOverallIconSize = 32;

AppTextStyle overallValueStyle(const QWidget* widget) {
  AppTextStyle style;
  style.size = 16;
  style.weight = 600;
  style.color = primaryTextAdaptive(widget);
  return style;
}

AppTextStyle overallLabelStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyMedium;
  style.color = secondaryTextAdaptive(widget);
  return style;
}

const char* overallStatName(OverallProgress::Kind kind) {
  switch (kind) {
    case OverallProgress::Kind::daysFree: return "calendar";
    case OverallProgress::Kind::cigarettesAvoided: return "flame";
    case OverallProgress::Kind::moneySaved: return "money";
    case OverallProgress::Kind::timeWonBack: return "time";
  }
  return "";
}

Locale overallLocaleOf(const AppLocalizations& texts) {
  const QStringList parts = texts.localeName().split('_');
  return Locale{parts.value(0), {}, parts.size() > 1 ? parts.last() : QString()};
}

}  // namespace

OverallProgress::OverallProgress(QuitStatsChangeNotifier* stats, QWidget* parent)
    : QWidget(parent), m_stats(stats) {
  setObjectName("overall_progress");
  m_grid = new QGridLayout(this);
  m_grid->setContentsMargins(0, 0, 0, 0);
  for (size_t i = 0; i < 4; ++i) {
    const char* name = overallStatName(kKinds[i]);
    m_icons[i] = new StatIcon(QString::fromLatin1(name), kOverallIconSize);
    m_values[i] = new ThemedTextLabel(QString(), overallValueStyle);
    m_values[i]->setObjectName(QStringLiteral("overall_value_") + name);
    m_labels[i] = new ThemedTextLabel(QString(), overallLabelStyle);
    m_labels[i]->setObjectName(QStringLiteral("overall_label_") + name);
  }
  arrange(true);
  connect(m_stats, &QuitStatsChangeNotifier::changed, this, &OverallProgress::refresh);
  refresh();
}

QStringList OverallProgress::shownLabels() const {
  const AppLocalizations& texts = appTexts(this);
  const QString money = MoneyLabelGenerator().generateSavedMoneyLabel(
      overallLocaleOf(texts), m_stats->quitter(), texts);
  QStringList labels;
  for (const QString& label : {texts.main_days_without_smoking(), texts.main_cigs_not_smoked(),
                               money, texts.main_time_saved()}) {
    labels << PrettyString(label).splitInHalf().toLower();
  }
  return labels;
}

bool OverallProgress::labelsFitColumns(int innerWidth) const {
  // Measured with the longest label of the layout decision's own set (money's generic label).
  const AppLocalizations& texts = appTexts(this);
  const QFont font = overallLabelStyle(this).font(QFont(), AppScope::of(this)->textScaleFactor());
  const QFontMetricsF metrics(font);
  const double quarter = innerWidth / 4.0;
  for (const QString& label : {texts.main_days_without_smoking(), texts.main_cigs_not_smoked(),
                               texts.main_money_saved(), texts.main_time_saved()}) {
    for (const QString& line : PrettyString(label).splitInHalf().toLower().split('\n')) {
      if (metrics.horizontalAdvance(line) > quarter) return false;
    }
  }
  return true;
}

void OverallProgress::refresh() {
  const AppLocalizations& texts = appTexts(this);
  const QuitStatsViewModelMapper mapper(m_stats->quitter(), m_stats->quitStats());
  const QString values[4] = {mapper.formatDaysSmokeFree(), mapper.formatNotSmokedCigarettes(),
                             mapper.formatSavedMoney(false), mapper.formatTimeWonBackShort(texts)};
  const QStringList labels = shownLabels();
  for (size_t i = 0; i < 4; ++i) {
    m_values[i]->setText(values[i]);
    m_labels[i]->setText(labels.value(static_cast<int>(i)));
  }
}

void OverallProgress::arrange(bool columns) {
  if (m_arranged && columns == m_columns) return;
  m_arranged = true;
  m_columns = columns;
  for (size_t i = 0; i < 4; ++i) {
    m_grid->removeWidget(m_icons[i]);
    m_grid->removeWidget(m_values[i]);
    m_grid->removeWidget(m_labels[i]);
  }
  const Qt::Alignment centre = Qt::AlignHCenter;
  for (int i = 0; i < 4; ++i) {
    m_labels[i]->setAlignment(columns ? Qt::AlignHCenter | Qt::AlignTop
                                      : Qt::AlignLeading | Qt::AlignVCenter);
    if (columns) {
      // icon, 8, value, 8, label
      m_grid->addWidget(m_icons[i], 0, i, centre);
      m_grid->addWidget(m_values[i], 1, i, centre);
      m_grid->addWidget(m_labels[i], 2, i, Qt::AlignHCenter | Qt::AlignTop);
      m_grid->setColumnStretch(i, 1);
    } else {
      // icon, 12, value, 4, label in one row per figure
      m_grid->addWidget(m_icons[i], i, 0, Qt::AlignVCenter);
      m_grid->addWidget(m_values[i], i, 1, Qt::AlignVCenter);
      m_grid->addWidget(m_labels[i], i, 2, Qt::AlignVCenter);
      m_grid->setColumnStretch(i, i == 2 ? 1 : 0);
    }
  }
  m_grid->setHorizontalSpacing(columns ? 4 : 12);
  m_grid->setVerticalSpacing(columns ? 8 : 6);
}

void OverallProgress::resizeEvent(QResizeEvent* event) {
  arrange(labelsFitColumns(width()));
  QWidget::resizeEvent(event);
}

QString OverallProgress::valueText(Kind kind) const {
  return m_values[static_cast<size_t>(kind)]->text();
}

QString OverallProgress::labelText(Kind kind) const {
  return m_labels[static_cast<size_t>(kind)]->text();
}

#include "moc_overall_progress.cpp"
