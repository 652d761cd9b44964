/*
 * Shows the achievements as a grid of tiles with a counter of the unlocked ones. `loadData` reads
 * the sorted list and puts the remaining times into a database shared through the registry;
 * `fillGrid` makes the tiles from both, so it has to run after `loadData`. A one-second ticker
 * renews the times, from which the counter is updated without rebuilding the grid. Opening a
 * detail and adding a goal are coroutines that run both steps again when the list has changed.
 */
#include "quitter/usecase/achievements/achievements_list_screen.h"

#include <QGridLayout>
#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/device_type.h"
#include "common/navigation/app_navigator.h"
#include "common/scope/layout_queries.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/button/counter_appbar_action.h"
#include "common/widget/foreground_ticker.h"
#include "common/widget/material_icon.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/notifications/notification_permission_banner.h"
#include "quitter/notifications/notification_permission_banner_host.h"
#include "quitter/usecase/achievements/achievement_item.h"
#include "quitter/usecase/achievements/achievement_item_height_database.h"
#include "quitter/usecase/achievements/achievements_detail_screen.h"
#include "quitter/usecase/achievements/achievements_list_layout.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/achievements/create_achievement_dialog.h"
#include "quitter/usecase/achievements/data/achievement_remaining_times_database.h"
#include "quitter/usecase/achievements/data/custom_achievements_tracker.h"
#include "quitter/usecase/achievements/rules/achievement_remaining_times_input.h"
#include "quitter/usecase/achievements/rules/calculate_achievement_remaining_times.h"
#include "quitter/usecase/ads/api/banner_ad_view_factory.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/profile/api/external_sections_appbar_bottom_factory.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

using namespace std::chrono_literals;

namespace {

// The floating round button that adds a goal.
class AchievementsAddButton : public QAbstractButton {
 public:
  AchievementsAddButton() {
    setFixedSize(56, 56);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // `QAbstractButton` draws nothing itself, so the disc and its icon are painted here, darker
  // while pressed. The circle is drawn one pixel inside the widget to keep its smoothed edge from
  // being cut off.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? QColor(77, 155, 235) : QColor(97, 175, 255));
    painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    // "add"
    MaterialIcon::paint(painter, QRectF(rect()), 0xE047, 24, Qt::white, false);
  }
};

}  // namespace

AchievementsListScreen::AchievementsListScreen(std::optional<QString> profileNick,
                                               Quitter quitter, QWidget* parent)
    : LocalizedWidget(parent), m_profileNick(std::move(profileNick)), m_quitter(std::move(quitter)) {
  setObjectName("achievements_list_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Loaded before the ticker starts and before a tree is built: both the tick and `fillGrid` work
  // on `m_achievements` and the stored times.
  loadData();
  m_ticker = new ForegroundTicker(1s, [this] { updateRemainingTimes(); }, this);
  m_ticker->start();
}

// The sorted list and the remaining times come from the same statistics, so they describe one
// instant. The database must be updated before the grid is filled, since the choice of the next
// achievement reads it.
void AchievementsListScreen::loadData() {
  const QuitStats stats = QuitStatsCalculator(m_quitter, getIt<TimeProvider>()->now()).calculate();
  m_achievements = AchievementDatabase().getSortedAchievements(m_quitter, stats);
  const std::vector<AchievementRemainingTime> times =
      calculateAchievementRemainingTimes({m_achievements, m_quitter, stats});
  getIt<AchievementRemainingTimesDatabase>()->update(times);
  // A remaining time of zero counts as unlocked: -5, 0 and 30 give two. The count is taken only on
  // loading, so the opening row doesn't move with the ticks.
  m_unlockedAtLoad = static_cast<int>(std::count_if(
      times.begin(), times.end(), [](const auto& entry) { return entry.remainingTime.count() <= 0; }));
}

// Keeps the achievements in the order they were loaded; only their times are renewed.
void AchievementsListScreen::updateRemainingTimes() {
  getIt<AchievementRemainingTimesDatabase>()->update(
      calculateAchievementRemainingTimes({m_achievements, m_quitter, std::nullopt}));
  updateCounter();
}

void AchievementsListScreen::retranslate(const AppLocalizations& texts) {
  // `takeAt` hands over the item without deleting its widget, so both are deleted here; the old
  // counter slot, scroll area and grid go with the scaffold.
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  AppScaffold::Options options;
  options.title = texts.mainscreen_achievements();
  // An empty holder, so that `updateCounter` can exchange the counter later without touching the
  // scaffold.
  m_counterSlot = new QWidget;
  m_counterSlot->setLayout(new QHBoxLayout);
  m_counterSlot->layout()->setContentsMargins(0, 0, 0, 0);
  options.actions = {m_counterSlot};
  // With a nick this is another user's list: it gets the bar of external sections and no button to
  // add a goal.
  if (m_profileNick) {
    options.bottom = ExternalSectionsAppbarBottomFactory::bottomFor(*m_profileNick);
  } else {
    auto* add = new AchievementsAddButton;
    add->setObjectName("achievements_list_add");
    add->setToolTip(texts.ach_saved_money_custom_create_button_tooltip());
    connect(add, &QAbstractButton::clicked, this,
            [this] { runDetached(addAchievement(), "Add an achievement"); });
    options.floatingActionButton = add;
  }
  options.body = new NotificationPermissionBannerHost(
      NotificationPermissionBannerContext::achievements,
      [this](NotificationPermissionBanner* banner) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(banner);
        m_scroll = new AppScrollArea;
        m_scroll->setObjectName("achievements_list");
        auto* content = new QWidget;
        m_grid = new QGridLayout(content);
        const int padding = static_cast<int>(AchievementsListLayout::kTilePadding);
        // The 4 points at the top in the dark theme are the same 4 that `initialScrollOffset`
        // adds; change them together, or the list opens slightly off its row.
        m_grid->setContentsMargins(10, AppThemeData::of(this).isDark() ? 4 : 0, 10, 4);
        m_grid->setHorizontalSpacing(2 * padding);
        m_grid->setVerticalSpacing(static_cast<int>(AchievementsListLayout::kRowSpacing));
        m_scroll->setContent(content);
        column->addWidget(m_scroll, 1);
        return page;
      });
  options.bottomNavigationBar = BannerAdViewFactory::createIfRegistered(BannerScreen::achievements);
  layout()->addWidget(new AppScaffold(options));
  // Comes after the scaffold is in place, because the tiles go into the grid that the page builder
  // above creates.
  fillGrid();
}

// Replaces the tiles with new ones for the current list and prepares the opening offset. Without a
// grid it does nothing, so it may be called before the page is built.
void AchievementsListScreen::fillGrid() {
  if (!m_grid) return;
  while (QLayoutItem* item = m_grid->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const int columns = AchievementsListLayout::columns(isTablet() || isLandscape(this));
  auto remainingTimes = getIt<AchievementRemainingTimesDatabase>();
  // The next one: the first of the sorted list still to unlock.
  QString nextId;
  // The first achievement with time left wins, as the list is sorted; the loop stops there, so at
  // most that one's id is marked as next.
  for (const auto& achievement : m_achievements) {
    if (remainingTimes->getRemainingTime(*achievement).count() > 0) {
      nextId = achievement->id();
      break;
    }
  }
  for (int i = 0; i < static_cast<int>(m_achievements.size()); ++i) {
    const auto achievement = m_achievements[i];
    auto* tile = new AchievementItem(achievement, m_quitter, achievement->id() == nextId,
                                     [this, achievement] { openDetail(achievement); });
    // Tiles run row by row: with three columns, tile 7 lands in row 2, column 1.
    m_grid->addWidget(tile, i / columns, i % columns);
  }
  for (int column = 0; column < columns; ++column) m_grid->setColumnStretch(column, 1);
  // Rounding up gives the first row below the tiles, which takes the spare height so that a short
  // list stays at the top. For 40 tiles in three columns that is 42 / 3 = 14, after rows 0 to 13.
  m_grid->setRowStretch(static_cast<int>((m_achievements.size() + columns - 1) / columns), 1);
  m_initialOffset = AchievementsListLayout::initialScrollOffset(
      AchievementItemHeightDatabase().getHeight(), m_unlockedAtLoad,
      static_cast<int>(m_achievements.size()), columns, AppThemeData::of(this).isDark());
  // Lets the next `showEvent` scroll to the new offset.
  m_scrolled = false;
  updateCounter();
}

// Runs on each tick, so the count shown is kept as a property on the counter and compared first;
// an equal one leaves the widget alone. On the first run there is no counter yet, and deleting
// null does nothing.
void AchievementsListScreen::updateCounter() {
  if (!m_counterSlot) return;
  const QString count =
      QString::number(getIt<AchievementRemainingTimesDatabase>()->countUnlockedAchievements());
  auto* current = m_counterSlot->findChild<CounterAppbarAction*>();
  if (current && current->property("count").toString() == count) return;
  delete current;
  auto* counter = new CounterAppbarAction("cup", count, QString::number(m_achievements.size()));
  counter->setObjectName("achievements_list_counter");
  counter->setProperty("count", count);
  m_counterSlot->layout()->addWidget(counter);
}

// Scrolls to the opening row once per filling, so a later show doesn't undo the user's own
// scrolling. The move is queued because a scroll bar limits its value to its range, which is not
// known until the content is laid out.
void AchievementsListScreen::showEvent(QShowEvent* event) {
  LocalizedWidget::showEvent(event);
  if (m_scrolled) return;
  QPointer<AchievementsListScreen> self = this;
  QMetaObject::invokeMethod(
      this,
      [self] {
        // Tested again, since the screen may be gone by now, or two shows may have queued two
        // calls; the first one sets the flag.
        if (!self || !self->m_scroll || self->m_scrolled) return;
        self->m_scrolled = true;
        self->m_scroll->verticalScrollBar()->setValue(static_cast<int>(self->m_initialOffset));
      },
      Qt::QueuedConnection);
}

void AchievementsListScreen::openDetail(const std::shared_ptr<const Achievement>& achievement) {
  runDetached(showDetail(achievement), "Open an achievement");
}

// The achievement is taken by value: the task outlives the tap, and `fillGrid` at the end deletes
// the tile whose callback held it.
QCoro::Task<> AchievementsListScreen::showDetail(std::shared_ptr<const Achievement> achievement) {
  QPointer<AchievementsListScreen> self = this;
  m_ticker->stop();
  auto* detail =
      new AchievementsDetailScreen(m_profileNick, m_quitter, achievement, AchievementFrom::list);
  // The push is started here but awaited only below. Waiting at once would hold back the ad and
  // the ticker until the detail is closed.
  auto pushed = AppNavigator(this).push(detail);
  runDetached(getIt<InterstitialAdsManager>()->showAdIfPossible(), "Interstitial");
  // It keeps running while the detail is on top.
  m_ticker->start();
  const auto result = co_await std::move(pushed);
  // The detail closes as done after it has deleted a custom goal; any other way back leaves the
  // list as it is.
  if (!self || !result || !result->isDone()) co_return;
  self->loadData();
  self->fillGrid();
}

// Opens the dialog and, if a goal was made, shows it at once. The click is tracked before the
// dialog, so it also counts when the user cancels.
QCoro::Task<> AchievementsListScreen::addAchievement() {
  QPointer<AchievementsListScreen> self = this;
  CustomAchievementsTracker().trackAddClicked();
  const std::optional<CustomAchievement> goal = co_await CreateAchievementDialog::show(this);
  if (!self || !goal) co_return;
  CustomAchievementsTracker().trackCreated();
  loadData();
  fillGrid();
  // The detail needs the achievement from the reloaded list, so it is looked up there by the new
  // goal's id; if it isn't found, the list just stays open.
  for (const auto& achievement : m_achievements) {
    if (achievement->id() == goal->id()) {
      openDetail(achievement);
      break;
    }
  }
}

#include "moc_achievements_list_screen.cpp"
