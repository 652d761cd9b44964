/*
 * Shows a single achievement and keeps its locked or unlocked state current. `retranslate` builds
 * the whole widget tree and stores pointers to the parts that change; `refresh` recomputes the
 * remaining time and the unlock instant from the clock and writes them into those parts. A
 * one-second ticker calls `refresh`, and `retranslate` ends with it, so a rebuilt tree starts with
 * current values. Sharing and deleting run as detached coroutines, and a confirmed deletion closes
 * the screen with a done result, on which the list reloads.
 */
#include "quitter/usecase/achievements/achievements_detail_screen.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_confetti_widget.h"
#include "common/widget/app_svg.h"
#include "common/widget/button/app_flat_button.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/detail_congratulations/detail_congratulations.h"
#include "common/widget/detail_countdown/detail_footer_widget.h"
#include "common/widget/dialogs/yes_no_dialog.h"
#include "common/widget/foreground_ticker.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/achievements/achievement_sharer.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/achievements/api/money_achievement.h"
#include "quitter/usecase/achievements/data/delete_custom_achievement_use_case.h"
#include "quitter/usecase/achievements/grayscale_color_filtered.h"
#include "quitter/usecase/achievements/rules/achievement_calculator.h"
#include "quitter/usecase/achievements/rules/achievement_details.h"
#include "quitter/usecase/achievements/rules/achievement_image_provider.h"
#include "quitter/usecase/achievements/rules/achievement_texts_mapper.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "quitter/widgets/share_icon_button.h"

using namespace std::chrono_literals;

namespace {

// Returns the achievement as a money goal only if the user made it, else null: the cast gives null
// for other kinds, and built-in money goals fail `isCustom`. The pointer is borrowed, so it is
// valid only as long as the achievement.
const MoneyAchievement* customGoal(const Achievement& achievement) {
  const auto* money = dynamic_cast<const MoneyAchievement*>(&achievement);
  return money && money->isCustom() ? money : nullptr;
}

// The style is a function of the widget, so that font and colour come from the theme in force
// there. Size and weight are captured by value, as this function's parameters are gone once it
// returns.
ThemedTextLabel* achievementDetailText(const QString& text, double size, int weight) {
  auto* label = new ThemedTextLabel(text, [size, weight](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyLarge;
    style.size = size;
    style.weight = weight;
    return style;
  });
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

}  // namespace

AchievementsDetailScreen::AchievementsDetailScreen(std::optional<QString> profileNick,
                                                   Quitter quitter,
                                                   std::shared_ptr<const Achievement> achievement,
                                                   AchievementFrom from, QWidget* parent)
    : LocalizedWidget(parent),
      m_profileNick(std::move(profileNick)),
      m_quitter(std::move(quitter)),
      m_achievement(std::move(achievement)),
      m_from(from) {
  setObjectName("achievements_detail_screen");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Created here and not in `retranslate`, so a change of language doesn't replace the ticker. A
  // tick may come before the tree exists; `refresh` allows for that.
  m_ticker = new ForegroundTicker(1s, [this] { refresh(); }, this);
  m_ticker->start();
}

// Throws the old tree away and builds a new one. Taking an item out of a layout deletes neither
// the item nor its widget, hence the two deletes; the widget takes its children with it. From then
// on the stored pointers dangle until they are set again below, so nothing may call `refresh` in
// between.
void AchievementsDetailScreen::retranslate(const AppLocalizations& texts) {
  while (QLayoutItem* item = layout()->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  const bool fromNotification = m_from == AchievementFrom::notification;
  const AchievementDetails details =
      AchievementTextsMapper(texts).detailsForAchievement(m_achievement, m_quitter);

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(16, 0, 16, 16);
  column->setSpacing(12);
  if (fromNotification) {
    column->addWidget(new DetailCongratulations(CongratulationsType::achievement));
  }
  AppSvg::Options picture;
  picture.width = 340;
  picture.height = 340;
  auto* svg = AppSvg::asset(AchievementImageProvider().iconPathForAchievement(*m_achievement),
                            picture);
  // Starts grey whatever the state; the `refresh` at the end restores the colours if the
  // achievement is unlocked.
  m_drawing = new GrayscaleColorFiltered(svg, true);
  m_drawing->setObjectName("achievements_detail_drawing");
  m_drawing->setMaximumWidth(340);
  column->addWidget(m_drawing, 0, Qt::AlignHCenter);
  auto* title = achievementDetailText(details.title(), 18, 600);
  title->setObjectName("achievements_detail_title");
  column->addWidget(title);
  auto* description = achievementDetailText(details.formattedDescription(texts), 16, 400);
  description->setObjectName("achievements_detail_description");
  column->addWidget(description);

  m_unlocked = new QWidget;
  m_unlocked->setObjectName("achievements_detail_unlocked");
  auto* unlockedRow = new QHBoxLayout(m_unlocked);
  unlockedRow->setContentsMargins(0, 0, 0, 0);
  unlockedRow->setSpacing(8);
  unlockedRow->addStretch(1);
  AppSvg::Options mark;
  mark.width = 20;
  mark.height = 20;
  unlockedRow->addWidget(
      AppSvg::asset("packages/common/assets/achievements/complete_mark.svg", mark));
  // Left empty here, because the unlock instant is filled in by `refresh`.
  m_unlockedAt = achievementDetailText(QString(), 14, 400);
  m_unlockedAt->setObjectName("achievements_detail_unlocked_at");
  // The date and its time stay on one line.
  m_unlockedAt->setWordWrap(false);
  unlockedRow->addWidget(m_unlockedAt);
  unlockedRow->addStretch(1);
  column->addWidget(m_unlocked);
  column->addStretch(1);

  // The old footer went with the old tree. Only one of the branches below makes a new one, and
  // `refresh` tells by null that there is none to update.
  m_footer = nullptr;
  using Action = AchievementSharer::Action;
  // From a notification there is a single share button under the congratulations. Otherwise the
  // footer with the countdown and the share targets appears only without a nick, that is, for the
  // user's own achievement.
  if (fromNotification) {
    auto* shareButton =
        new AppFlatButton([this] { share(Action::share); }, {}, texts.global_share());
    shareButton->setObjectName("achievements_detail_share_button");
    column->addWidget(shareButton);
  } else if (!m_profileNick) {
    const ShareCallbacks callbacks{
        [this] { share(Action::share); },
        [this] { share(Action::preview); },
        [this] { share(Action::network, SocialNetwork::x); },
        [this] { share(Action::network, SocialNetwork::instagram); },
        [this] { share(Action::network, SocialNetwork::facebook); },
        [this] { share(Action::network, SocialNetwork::tiktok); },
    };
    // `m_remaining` may still be its initial 1 microsecond or the value of the last tick; the
    // closing `refresh` replaces it.
    m_footer = new DetailFooterWidget(m_remaining, callbacks);
    m_footer->setObjectName("achievements_detail_footer");
    column->addWidget(m_footer);
  }

  auto* scroll = new AppScrollArea;
  scroll->setContent(content);

  AppScaffold::Options options;
  // The cast gives both branches one type: without it the conditional would mix two unrelated
  // widget pointers and not compile.
  options.body = fromNotification ? static_cast<QWidget*>(new AppConfettiWidget(scroll, true))
                                  : scroll;
  if (customGoal(*m_achievement)) {
    // "delete"
    auto* remove = new AppIconButton(0xE1B9);
    remove->setObjectName("achievements_detail_delete");
    remove->setToolTip(texts.global_delete());
    connect(remove, &QAbstractButton::clicked, this,
            [this] { runDetached(onDeleteCustomAchievement(), "Delete a custom achievement"); });
    options.actions.append(remove);
  }
  if (!m_profileNick) {
    // "share": there once unlocked.
    m_share = new ShareIconButton;
    m_share->setObjectName("achievements_detail_share");
    m_share->setToolTip(texts.global_share());
    connect(m_share, &QAbstractButton::clicked, this, [this] { share(Action::share); });
    options.actions.append(m_share);
  }
  if (m_profileNick) {
    auto* nick = new ThemedTextLabel(
        *m_profileNick, [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; });
    nick->setAlignment(Qt::AlignCenter);
    options.bottom = nick;
  }
  layout()->addWidget(new AppScaffold(options));
  // Needed last: it sets the colours, the unlocked row and the share button, which were built
  // without regard to the state.
  refresh();
}

// The times are computed before the check for a tree, so `isUnlocked` is right even when nothing
// has been built yet. `m_drawing` stands for the whole tree here, since `retranslate` sets it
// along with the unlocked row and its label.
void AchievementsDetailScreen::refresh() {
  const QuitStats stats = QuitStatsCalculator(m_quitter, getIt<TimeProvider>()->now()).calculate();
  const AchievementCalculator calculator;
  m_remaining = calculator.remainingTime(*m_achievement, m_quitter, stats);
  m_unlockTime = calculator.unlockTime(*m_achievement, m_quitter, stats);
  if (!m_drawing) return;
  const bool unlocked = isUnlocked();
  m_drawing->setGrayscale(!unlocked);
  m_unlocked->setVisible(unlocked);
  if (unlocked) {
    // The unlock time is converted to local time for display only; the member keeps it as
    // calculated.
    m_unlockedAt->setText(
        HumanReadableTimeFormatter().format(*AppLocalizations::of(this), m_unlockTime.toLocalTime()));
  }
  if (m_footer) m_footer->setRemaining(m_remaining);
  if (m_share) m_share->setVisible(unlocked);
}

void AchievementsDetailScreen::share(AchievementSharer::Action action, SocialNetwork network) {
  // The sharer is shared and passed along with its task, because the coroutine goes on reading the
  // sharer's members after this function has returned.
  const auto sharer = std::make_shared<AchievementSharer>(m_achievement, m_quitter);
  runDetached(sharer, sharer->share(this, action, network),
              "Share an achievement");
}

// Asks first, then deletes the goal and closes the screen. The ticker rests while the dialog is
// open and starts again only if the user declines, as after a deletion there is nothing left to
// count down.
QCoro::Task<> AchievementsDetailScreen::onDeleteCustomAchievement() {
  const MoneyAchievement* goal = customGoal(*m_achievement);
  if (!goal) co_return;
  QPointer<AchievementsDetailScreen> self = this;
  m_ticker->stop();
  const AppLocalizations& texts = *AppLocalizations::of(this);
  YesNoDialog dialog(this, texts.ach_saved_money_custom_delete(), texts.ach_delete_desc());
  const auto answer = co_await dialog.show();
  // The screen may be gone once the dialog answers. `goal` points into the achievement this screen
  // holds, so it too may be used only after this check.
  if (!self) co_return;
  if (answer && answer->isDone()) {
    // Removed before the screen closes: the done result makes the list read its achievements
    // again, and by then the goal must be gone.
    DeleteCustomAchievementUseCase().remove(*goal);
    AppNavigator(this).popDone();
  } else {
    m_ticker->start();
  }
}

#include "moc_achievements_detail_screen.cpp"
