#include "quitter/usecase/health/health_detail_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_confetti_widget.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_flat_button.h"
#include "common/widget/circular_percent_indicator.h"
#include "common/widget/detail_congratulations/detail_congratulations.h"
#include "common/widget/detail_countdown/detail_footer_widget.h"
#include "common/widget/foreground_ticker.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/health/data/health_calculator.h"
#include "quitter/usecase/health/data/health_text_mapper.h"
#include "quitter/usecase/health/health_assets.h"
#include "quitter/usecase/health/health_improvement_sharer.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "quitter/widgets/share_icon_button.h"

using namespace std::chrono_literals;

namespace {

const QColor kHealthDoneColour(97, 175, 255);
const QColor kHealthUnderwayColour(244, 162, 140);

QColor healthRingTrack(const QWidget* widget) {
  return AppThemeData::of(widget).isDark() ? QColor(39, 39, 39) : QColor(219, 219, 219);
}

}  // namespace

HealthDetailScreen::HealthDetailScreen(std::optional<QString> profileNick, Quitter quitter,
                                       HealthImprovement improvement, HealthDetailFrom from,
                                       QWidget* parent)
    : LocalizedWidget(parent),
      m_profileNick(std::move(profileNick)),
      m_quitter(std::move(quitter)),
      m_improvement(std::move(improvement)),
      m_from(from) {
  initHealthAssets();
  setObjectName("health_detail_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_ticker = new ForegroundTicker(1s, [this] { refresh(); }, this);
  m_ticker->start();
}

void HealthDetailScreen::retranslate(const AppLocalizations& texts) {
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const bool dark = AppThemeData::of(this).isDark();
  const bool fromNotification = m_from == HealthDetailFrom::notification;

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 0, 16, 16);
  column->setSpacing(16);
  if (fromNotification) column->addWidget(new DetailCongratulations(CongratulationsType::health));

  // The ring over the background picture.
  auto* stage = new QWidget;
  stage->setFixedHeight(280);
  auto* stack = new QStackedLayout(stage);
  stack->setStackingMode(QStackedLayout::StackAll);
  AppSvg::Options background;
  background.height = 280;
  auto* picture = AppSvg::asset(dark ? "packages/common/assets/health/background_dark.svg"
                                     : "packages/common/assets/health/background_light.svg",
                                background);
  auto* ringBox = new QWidget;
  auto* ringLayout = new QHBoxLayout(ringBox);
  m_ring = new CircularPercentIndicator(
      {83, 16, kHealthUnderwayColour, healthRingTrack(this), std::chrono::milliseconds(1000)});
  m_ring->setObjectName("health_detail_ring");
  m_ring->setFixedSize(166, 166);
  m_percentage = new QLabel;
  m_percentage->setObjectName("health_detail_percentage");
  QFont bold = m_percentage->font();
  bold.setPixelSize(32);
  bold.setBold(true);
  m_percentage->setFont(bold);
  m_ring->setCenter(m_percentage);
  ringLayout->addWidget(m_ring, 0, Qt::AlignCenter);
  stack->addWidget(ringBox);
  stack->addWidget(picture);
  column->addWidget(stage);

  auto* text = new ThemedTextLabel(
      HealthTextMapper(texts, m_profileNick.has_value()).getBody(m_improvement),
      [](const QWidget* w) {
        AppTextStyle style = AppThemeData::of(w).textTheme.bodyLarge;
        style.size = 16;
        return style;
      });
  text->setObjectName("health_detail_text");
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  column->addWidget(text);

  m_reached = new QWidget;
  m_reached->setObjectName("health_detail_reached");
  auto* reachedRow = new QHBoxLayout(m_reached);
  reachedRow->setContentsMargins(0, 0, 0, 0);
  reachedRow->setSpacing(8);
  reachedRow->addStretch(1);
  AppSvg::Options mark;
  mark.width = 20;
  mark.height = 20;
  reachedRow->addWidget(AppSvg::asset("packages/common/assets/achievements/complete_mark.svg", mark));
  auto* reachedAt = new ThemedTextLabel(
      HumanReadableTimeFormatter().format(
          texts, HealthCalculator().unlockTime(m_improvement, m_quitter).toLocalTime()),
      [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
  reachedRow->addWidget(reachedAt);
  reachedRow->addStretch(1);
  column->addWidget(m_reached);
  column->addStretch(1);

  m_footer = nullptr;
  QWidget* footer = nullptr;
  using Action = HealthImprovementSharer::Action;
  if (fromNotification) {
    footer = new AppFlatButton([this] { share(Action::share); }, {}, texts.global_share());
    footer->setObjectName("health_detail_share_button");
  } else if (!m_profileNick) {
    const ShareCallbacks callbacks{
        [this] { share(Action::share); },
        [this] { share(Action::preview); },
        [this] { share(Action::network, SocialNetwork::x); },
        [this] { share(Action::network, SocialNetwork::instagram); },
        [this] { share(Action::network, SocialNetwork::facebook); },
        [this] { share(Action::network, SocialNetwork::tiktok); },
    };
    m_footer = new DetailFooterWidget(m_remaining, callbacks);
    m_footer->setObjectName("health_detail_footer");
    footer = m_footer;
  }
  if (footer) column->addWidget(footer);

  auto* scroll = new AppScrollArea;
  scroll->setContent(content);

  AppScaffold::Options options;
  options.body = fromNotification ? static_cast<QWidget*>(new AppConfettiWidget(scroll, true)) : scroll;
  if (m_profileNick) {
    auto* nick = new ThemedTextLabel(
        *m_profileNick, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; });
    nick->setAlignment(Qt::AlignCenter);
    options.bottom = nick;
  } else {
    auto* shareButton = new ShareIconButton;
    shareButton->setObjectName("health_detail_share");
    shareButton->setToolTip(texts.global_share());
    connect(shareButton, &QAbstractButton::clicked, this, [this] { share(Action::share); });
    options.actions.append(shareButton);
  }
  layout()->addWidget(new AppScaffold(options));
  refresh();
}

void HealthDetailScreen::refresh() {
  const QuitStats stats = QuitStatsCalculator(m_quitter, getIt<TimeProvider>()->now()).calculate();
  const HealthCalculator calculator;
  m_progress = calculator.calculateProgress(m_improvement, stats);
  m_remaining = calculator.remainingTime(m_improvement, stats);
  if (!m_ring) return;
  m_ring->setPercent(m_progress > 0 ? m_progress / 100.0 : 0.0);
  m_ring->setProgressColor(m_progress == 100 ? kHealthDoneColour : kHealthUnderwayColour);
  m_percentage->setText(HealthCalculator::displayedPercentage(m_progress) + "%");
  m_reached->setVisible(m_remaining.count() < 0);
  if (m_footer) m_footer->setRemaining(m_remaining);
}

void HealthDetailScreen::share(HealthImprovementSharer::Action action, SocialNetwork network) {
  const auto sharer = std::make_shared<HealthImprovementSharer>(m_improvement, m_quitter);
  runDetached(sharer, sharer->share(this, action, network),
              "Share a health improvement");
}

#include "moc_health_detail_screen.cpp"
