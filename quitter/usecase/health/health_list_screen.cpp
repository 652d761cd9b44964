#include "quitter/usecase/health/health_list_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/counter_appbar_action.h"
#include "common/widget/button/rounded_ink_well.h"
#include "common/widget/foreground_ticker.h"
#include "common/widget/layout/app_card.h"
#include "common/widget/layout/app_navigate_next_icon.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/notifications/notification_permission_banner.h"
#include "quitter/notifications/notification_permission_banner_host.h"
#include "quitter/usecase/health/app_linear_progress_bar.h"
#include "quitter/usecase/health/data/health_calculator.h"
#include "quitter/usecase/health/data/health_database.h"
#include "quitter/usecase/health/data/health_text_mapper.h"
#include "quitter/usecase/health/health_assets.h"
#include "quitter/usecase/profile/api/external_sections_appbar_bottom_factory.h"
#include "quitter/usecase/health/health_detail_screen.h"
#include "quitter/usecase/health/sources/health_sources_bottom_sheet.h"
#include "quitter/usecase/health/sources/who_logo.h"
#include "quitter/usecase/heart_recovery/api/heart_recovery_card_factory.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

using namespace std::chrono_literals;

namespace {

// The tappable sources area: rounded corners of 8.
class HealthSourcesArea : public RoundedInkWell {
 public:
  HealthSourcesArea(QWidget* child, std::function<void()> onTap)
      : RoundedInkWell(child, std::move(onTap), 8, nullptr) {}
};

QLabel* healthPercentBox(const QString& text) {
  auto* label = new ThemedTextLabel(
      text, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
  label->setFixedWidth(48);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

HealthListScreen::HealthListScreen(std::optional<QString> profileNick, Quitter quitter,
                                   QWidget* parent)
    : LocalizedWidget(parent),
      m_profileNick(std::move(profileNick)),
      m_quitter(std::move(quitter)),
      m_improvements(HealthDatabase().healthImprovements()),
      m_stats(QuitStatsCalculator(m_quitter, getIt<TimeProvider>()->now()).calculate()) {
  initHealthAssets();
  setObjectName("health_list_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  m_ticker = new ForegroundTicker(1s, [this] { refresh(); }, this);
  m_ticker->start();
}

HealthListScreen::~HealthListScreen() = default;

std::optional<int> HealthListScreen::rowToOpenAt(int completedCount) {
  if (completedCount <= 2) return std::nullopt;
  return completedCount - 2;
}

QWidget* HealthListScreen::rowAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_rows.size()) ? m_rows[index].card : nullptr;
}

void HealthListScreen::retranslate(const AppLocalizations& texts) {
  // Everything is built again in the new language; the list keeps its place.
  const int scrolledTo = m_scroll ? m_scroll->verticalScrollBar()->value() : 0;
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  m_rows.clear();
  m_texts = std::make_unique<HealthTextMapper>(texts, m_profileNick.has_value());

  AppScaffold::Options options;
  options.title = texts.health_improvements();
  options.shortTitle = texts.mainscreen_health();
  m_counterSlot = new QWidget;
  new QHBoxLayout(m_counterSlot);
  m_counterSlot->layout()->setContentsMargins(0, 0, 0, 0);
  options.actions = {m_counterSlot};
  if (m_profileNick) {
    options.bottom = ExternalSectionsAppbarBottomFactory::bottomFor(*m_profileNick);
  }
  options.body = new NotificationPermissionBannerHost(
      NotificationPermissionBannerContext::health, [this](NotificationPermissionBanner* banner) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(banner);
        column->addWidget(buildList(), 1);
        return page;
      });
  layout()->addWidget(new AppScaffold(options));
  refresh();
  if (scrolledTo > 0) m_scroll->verticalScrollBar()->setValue(scrolledTo);
}

QWidget* HealthListScreen::buildList() {
  const AppLocalizations& texts = *AppLocalizations::of(this);
  m_scroll = new AppScrollArea;
  m_scroll->setObjectName("health_list");
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 8, 16, 16);
  column->setSpacing(8);
  // Only for the user's own data, where the platform has a heart-rate source.
  if (!m_profileNick && ServiceRegistry::instance().isRegistered<HeartRecoveryCardFactory>()) {
    if (QWidget* heart = getIt<HeartRecoveryCardFactory>()->create(m_quitter)) {
      column->addWidget(heart);
    }
  }
  for (const HealthImprovement& improvement : m_improvements) {
    auto* inner = new QWidget;
    auto* stack = new QVBoxLayout(inner);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(8);
    auto* barRow = new QHBoxLayout;
    barRow->setSpacing(0);
    QLabel* percentage = healthPercentBox(QString());
    percentage->setObjectName("health_row_percentage");
    barRow->addWidget(percentage);
    auto* bar = new AppLinearProgressBar(0);
    barRow->addWidget(bar, 1);
    barRow->addWidget(healthPercentBox(QStringLiteral("100")));
    stack->addLayout(barRow);
    auto* textRow = new QHBoxLayout;
    auto* body = new ThemedTextLabel(m_texts->getBody(improvement), [](const QWidget* w) {
      return AppThemeData::of(w).textTheme.bodyMedium;
    });
    body->setObjectName("health_row_body");
    body->setWordWrap(true);
    textRow->addWidget(body, 1);
    textRow->addWidget(new AppNavigateNextIcon);
    stack->addLayout(textRow);
    auto* card = new AppCard(
        inner,
        [this, improvement] {
          auto* detail = new HealthDetailScreen(m_profileNick, m_quitter, improvement,
                                                HealthDetailFrom::list);
          runDetached(AppNavigator(this).push(detail), "Open a health improvement");
        },
        QMargins(12, 12, 12, 12));
    card->setObjectName("health_row_" + improvement.id);
    column->addWidget(card);
    m_rows.push_back({card, percentage, bar, body});
  }

  auto* sources = new QWidget;
  auto* sourcesColumn = new QVBoxLayout(sources);
  sourcesColumn->setContentsMargins(16, 16, 16, 16);
  sourcesColumn->setSpacing(8);
  auto* caption = new ThemedTextLabel(texts.health_based_in_who_and_nhs(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodySmall;
    style.color = whoLogoColor(w);
    return style;
  });
  caption->setAlignment(Qt::AlignCenter);
  caption->setWordWrap(true);
  sourcesColumn->addWidget(caption);
  auto* logos = new QHBoxLayout;
  logos->addStretch(1);
  logos->addWidget(new WhoLogo(44));
  logos->addSpacing(20);
  AppSvg::Options nhs;
  nhs.height = 20;
  logos->addWidget(AppSvg::asset("packages/common/assets/health/nhs_logo.svg", nhs), 0,
                   Qt::AlignVCenter);
  logos->addStretch(1);
  sourcesColumn->addLayout(logos);
  auto* sourcesArea = new HealthSourcesArea(sources, [this] {
    runDetached(HealthSourcesBottomSheet::show(this), "Show the health sources");
  });
  sourcesArea->setObjectName("health_sources_area");
  column->addWidget(sourcesArea);
  column->addStretch(1);
  m_scroll->setContent(content);
  return m_scroll;
}

void HealthListScreen::refresh() {
  m_stats = QuitStatsCalculator(m_quitter, getIt<TimeProvider>()->now()).calculate();
  const HealthCalculator calculator;
  int completed = 0;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    const HealthImprovement& improvement = m_improvements[i];
    const double progress = calculator.calculateProgress(improvement, m_stats);
    m_rows[i].percentage->setText(HealthCalculator::displayedPercentage(progress));
    m_rows[i].bar->setValue(progress / 100.0);
    if (calculator.isCompleted(improvement, m_stats)) ++completed;
  }
  if (!m_scrollTarget && !m_scrolled) m_scrollTarget = rowToOpenAt(completed);
  if (m_counterSlot) {
    const QString count = QString::number(completed);
    auto* current = m_counterSlot->findChild<CounterAppbarAction*>();
    if (!current || current->property("count").toString() != count) {
      delete current;
      auto* counter =
          new CounterAppbarAction("heart", count, QString::number(m_improvements.size()));
      counter->setObjectName("health_list_counter");
      counter->setProperty("count", count);
      m_counterSlot->layout()->addWidget(counter);
    }
  }
}

void HealthListScreen::showEvent(QShowEvent* event) {
  LocalizedWidget::showEvent(event);
  if (!m_scrolled) {
    QMetaObject::invokeMethod(this, [this] { scrollToReachedOnce(); }, Qt::QueuedConnection);
  }
}

void HealthListScreen::scrollToReachedOnce() {
  // A hidden list waits for its next showing.
  if (m_scrolled || !m_scroll || !isVisible()) return;
  if (!m_scrollTarget) {
    m_scrolled = true;
    return;
  }
  QWidget* row = rowAt(*m_scrollTarget);
  // Not laid out yet: try again after the next frame.
  if (!row || row->height() == 0 || !m_scroll->widget()->isVisible()) {
    QMetaObject::invokeMethod(this, [this] { scrollToReachedOnce(); }, Qt::QueuedConnection);
    return;
  }
  m_scroll->verticalScrollBar()->setValue(row->y());
  m_scrolled = true;
}

#include "moc_health_list_screen.cpp"
