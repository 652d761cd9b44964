#include "quitter/usecase/home/home_clock_view.h"

#include <QHBoxLayout>
#include <QPainter>

#include "common/theme/app_theme_data.h"
#include "common/widget/app_texts.h"
#include "quitter/usecase/home/home_clock_background.h"
#include "quitter/usecase/home/home_clock_value.h"
#include "quitter/usecase/home/quit_stats_change_notifier.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"
#include "quitter/usecase/stats/api/quit_time_fields_mapper.h"

namespace {

constexpr int kHomeClockRowBottom = 8;
constexpr int kHomeClockColumnGap = 24;

}  // namespace

HomeClockView::HomeClockView(QuitStatsChangeNotifier* stats, QWidget* parent)
    : QWidget(parent), m_stats(stats) {
  setObjectName("home_clock_view");
  setFixedHeight(HomeClockBackground::kHeight);
  m_background = new HomeClockBackground(this);
  m_row = new QWidget(this);
  auto* row = new QHBoxLayout(m_row);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kHomeClockColumnGap);
  for (HomeClockValue*& column : m_columns) {
    column = new HomeClockValue;
    row->addWidget(column);
  }
  connect(m_stats, &QuitStatsChangeNotifier::changed, this, &HomeClockView::refresh);
  refresh();
}

void HomeClockView::refresh() {
  const QuitStats& stats = m_stats->quitStats();
  m_background->setTimeSinceQuit(
      std::chrono::duration_cast<std::chrono::seconds>(stats.timeSinceLastCigarette()));
  const QuitStatsViewModelMapper mapper(m_stats->quitter(), stats);
  const std::vector<ValueLabel> columns =
      QuitTimeFieldsMapper().firstColumns(appTexts(this), mapper.formatQuitTimeFields());
  for (size_t i = 0; i < 3; ++i) {
    const ValueLabel shown = i < columns.size() ? columns[i] : ValueLabel{};
    m_columns[i]->setValue(shown.value, shown.label);
  }
  // The row keeps its place while its texts stay as wide.
  const QSize hint = m_row->sizeHint();
  if (hint != m_row->size()) resizeEvent(nullptr);
}

void HomeClockView::resizeEvent(QResizeEvent*) {
  m_background->setGeometry(rect());
  const QSize hint = m_row->sizeHint();
  m_row->setGeometry((width() - hint.width()) / 2, height() - kHomeClockRowBottom - hint.height(),
                     hint.width(), hint.height());
}

void HomeClockView::paintEvent(QPaintEvent*) {
  // White under the light sky; nothing under the dark one.
  if (!AppThemeData::of(this).isDark()) QPainter(this).fillRect(rect(), Qt::white);
}

#include "moc_home_clock_view.cpp"
