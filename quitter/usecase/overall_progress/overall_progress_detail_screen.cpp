/*
 * Shows what a quitter gains over four periods, as three sections of four rows above a picture.
 * The constructor only lays down an empty layout; retranslate builds the whole page, so nothing is
 * visible before its first call. It takes the current quitter, gets the projections once, and
 * formats the same four results anew for each section. The style functions take the widget, so
 * colours and fonts come from the theme that applies to it.
 */
#include "quitter/usecase/overall_progress/overall_progress_detail_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "quitter/data/current_quitter.h"
#include "quitter/usecase/overall_progress/overall_progress_projection.h"
#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"

namespace {

constexpr int kOverallDetailMaxWidth = 600;

AppTextStyle overallDetailSectionStyle(const QWidget* widget) {
  AppTextStyle style;
  style.size = 18;
  style.weight = 600;
  style.color = primaryTextAdaptive(widget);
  return style;
}

// Works on a copy of the theme's text style, so changing the colour leaves the theme itself
// untouched.
AppTextStyle overallDetailRowStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyLarge;
  style.color = secondaryTextAdaptive(widget);
  return style;
}

AppTextStyle overallDetailValueStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyLarge;
  style.weight = 600;
  style.color = primaryTextAdaptive(widget);
  return style;
}

}  // namespace

OverallProgressDetailScreen::OverallProgressDetailScreen(QWidget* parent)
    : LocalizedWidget(parent) {
  setObjectName("overall_progress_detail_screen");
  m_layout = new QVBoxLayout(this);
  m_layout->setContentsMargins(0, 0, 0, 0);
}

void OverallProgressDetailScreen::retranslate(const AppLocalizations& texts) {
  // Translated texts are built into the labels, so the old page is deleted and made again. On the
  // first call the pointer is null and the delete does nothing.
  delete m_scaffold;
  auto* content = new QWidget;
  content->setMaximumWidth(kOverallDetailMaxWidth);
  auto* column = new QVBoxLayout(content);
  // The bottom margin grows with the view padding: a padding of 34 gives 66, which keeps the end
  // of the page clear of that area.
  column->setContentsMargins(32, 16, 32, 32 + AppScope::of(this)->viewPadding().bottom());
  column->setSpacing(0);
  // Without a current quitter the sections are left out, while the title and the picture still
  // appear.
  if (const std::optional<Quitter>& quitter = currentQuitter()) {
    const std::array<QuitStats, 4> projections = OverallProgressProjection::project(*quitter);
    // The order must match that of the projections, since one index picks both the label and the
    // figures.
    const QString periods[4] = {
        texts.overall_progress_per_day_label(), texts.overall_progress_per_week_label(),
        texts.overall_progress_per_month_label(), texts.overall_progress_per_year_label()};
    struct Section {
      const char* key;
      QString title;
      std::function<QString(const QuitStatsViewModelMapper&)> value;
    };
    // The keys go into object names only and stay the same in every language. The last function
    // holds a reference to the texts, which is valid because it is called before retranslate
    // returns.
    const Section sections[] = {
        {"cigarettes", texts.main_cigs_not_smoked(),
         [](const QuitStatsViewModelMapper& m) { return m.formatNotSmokedCigarettes(); }},
        {"money", texts.main_money_saved(),
         [](const QuitStatsViewModelMapper& m) { return m.formatSavedMoneyLong(); }},
        {"time", texts.overall_progress_time_won_back_title(),
         [&texts](const QuitStatsViewModelMapper& m) { return m.formatTimeWonBackCompact(texts); }},
    };
    bool first = true;
    for (const Section& section : sections) {
      if (!first) column->addSpacing(28);
      first = false;
      column->addWidget(new ThemedTextLabel(section.title, overallDetailSectionStyle));
      for (int i = 0; i < 4; ++i) {
        column->addSpacing(8);
        auto* row = new QHBoxLayout;
        row->addWidget(new ThemedTextLabel(periods[i], overallDetailRowStyle), 1);
        auto* value = new ThemedTextLabel(
            section.value(QuitStatsViewModelMapper(*quitter, projections[i])),
            overallDetailValueStyle);
        // The row of money saved in a month, for example, is named overall_detail_money_2.
        value->setObjectName(QStringLiteral("overall_detail_%1_%2").arg(section.key).arg(i));
        row->addWidget(value, 0, Qt::AlignTrailing);
        column->addLayout(row);
      }
    }
  }
  column->addSpacing(40);
  AppSvgOptions picture;
  picture.height = 181;
  auto* svg = AppSvg::asset("packages/common/assets/overall_progress/overall_progress_detail.svg",
                            picture);
  // Fixed to the height given in the options, so the column can neither squeeze nor stretch the
  // picture.
  svg->setFixedHeight(181);
  column->addWidget(svg);
  column->addStretch(1);
  auto* scroll = new AppScrollArea;
  auto* centred = new QWidget;
  auto* centring = new QHBoxLayout(centred);
  centring->setContentsMargins(0, 0, 0, 0);
  centring->addWidget(content, 1, Qt::AlignHCenter);
  scroll->setContent(centred);
  AppScaffold::Options options;
  options.title = texts.overall_progress();
  options.body = scroll;
  m_scaffold = new AppScaffold(std::move(options));
  m_layout->addWidget(m_scaffold);
}

#include "moc_overall_progress_detail_screen.cpp"
