#include "quitter/usecase/achievements/achievement_item.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/circular_percent_indicator.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/achievements/achievement_item_height_database.h"
#include "quitter/usecase/achievements/achievements_list_layout.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/achievements/data/achievement_remaining_time.h"
#include "quitter/usecase/achievements/data/achievement_remaining_times_database.h"
#include "quitter/usecase/achievements/grayscale_color_filtered.h"
#include "quitter/usecase/achievements/rules/achievement_calculator.h"
#include "quitter/usecase/achievements/rules/achievement_details.h"
#include "quitter/usecase/achievements/rules/achievement_image_provider.h"
#include "quitter/usecase/achievements/rules/achievement_texts_mapper.h"

namespace {

constexpr int kAchievementDrawingSide = 120;

// Once a tile of this run of the app has stored its height, the others leave it.
struct AchievementTileMeasured {
  bool done = false;
};

bool isDarkTile(const QWidget* widget) { return AppThemeData::of(widget).isDark(); }

}  // namespace

AchievementItem::AchievementItem(std::shared_ptr<const Achievement> achievement, Quitter quitter,
                                 bool isNext, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent),
      m_achievement(std::move(achievement)),
      m_quitter(std::move(quitter)),
      m_onTap(std::move(onTap)),
      m_remainingTimes(getIt<AchievementRemainingTimesDatabase>()) {
  setObjectName("achievement_item_" + m_achievement->id());
  setCursor(Qt::PointingHandCursor);
  auto* column = new QVBoxLayout(this);
  const int inner = static_cast<int>(AchievementsListLayout::kTileInnerPadding);
  column->setContentsMargins(inner + 4, inner + 4, inner + 4, inner + 8);
  column->setSpacing(4);

  auto* stage = new QWidget;
  stage->setFixedHeight(kAchievementDrawingSide);
  AppSvg::Options picture;
  picture.width = kAchievementDrawingSide;
  picture.height = kAchievementDrawingSide;
  auto* svg = AppSvg::asset(AchievementImageProvider().iconPathForAchievement(*m_achievement),
                            picture);
  m_drawing = new GrayscaleColorFiltered(svg, true, stage);
  m_drawing->setObjectName("achievement_item_drawing");
  AppSvg::Options mark;
  mark.width = 20;
  mark.height = 20;
  m_completeMark =
      AppSvg::asset("packages/common/assets/achievements/complete_mark.svg", mark, stage);
  m_completeMark->setObjectName("achievement_item_complete_mark");
  m_ring = new CircularPercentIndicator(
      {9, 4, QColor(244, 162, 140), QColor(219, 219, 219), std::chrono::milliseconds(0)}, stage);
  m_ring->setObjectName("achievement_item_ring");
  m_ring->setFixedSize(18, 18);
  column->addWidget(stage);

  // Whole, over as many lines as it takes: many languages' titles are longer than a tile.
  m_title = new ThemedTextLabel(
      QString(), [](const QWidget* w) { return AppThemeData::of(w).textTheme.titleSmall; });
  m_title->setObjectName("achievement_item_title");
  m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_title->setWordWrap(true);
  column->addWidget(m_title);
  m_description = new ThemedTextLabel(QString(), [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodySmall;
    style.color = AppThemeData::of(w).isDark() ? QColor(170, 170, 170) : QColor(97, 97, 97);
    return style;
  });
  m_description->setObjectName("achievement_item_description");
  m_description->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_description->setWordWrap(true);
  column->addWidget(m_description);
  if (isNext) {
    m_next = new ThemedTextLabel(QString(), [](const QWidget* w) {
      AppTextStyle style = AppThemeData::of(w).textTheme.labelSmall;
      style.color = QColor(Qt::white);
      return style;
    });
    m_next->setObjectName("achievement_item_next");
    m_next->setAlignment(Qt::AlignCenter);
    m_next->setAutoFillBackground(true);
    QPalette palette = m_next->palette();
    palette.setColor(QPalette::Window, QColor(97, 175, 255));
    m_next->setPalette(palette);
    column->addWidget(m_next, 0, Qt::AlignHCenter);
  }
  column->addStretch(1);
  connect(m_remainingTimes.get(), &AchievementRemainingTimesDatabase::changed, this,
          [this] { refresh(); });
  retranslate();
  refresh();
}

double AchievementItem::badgeProgress(double progress) {
  if (std::isnan(progress)) return 0;
  return std::clamp(progress, 0.0, kMaxBadgeProgress);
}

void AchievementItem::retranslate() {
  const AppLocalizations& texts = appTexts(this);
  try {
    const AchievementDetails details =
        AchievementTextsMapper(texts).detailsForAchievement(m_achievement, m_quitter);
    m_title->setText(details.title());
    m_description->setText(details.formattedDescription(texts));
  } catch (const UnknownAchievementText&) {
    // A goal deleted meanwhile: the list reloads without it.
  }
  if (m_next) m_next->setText(" " + texts.achievement_next_label().toUpper() + " ");
}

void AchievementItem::refresh() {
  std::chrono::microseconds remaining{1};
  try {
    remaining = m_remainingTimes->getRemainingTime(*m_achievement);
  } catch (const std::out_of_range&) {
    return;
  }
  m_locked = remaining.count() > 0;
  m_drawing->setGrayscale(m_locked);
  m_completeMark->setVisible(!m_locked);
  m_ring->setVisible(m_locked);
  if (m_locked) {
    const AchievementRemainingTime& entry =
        m_remainingTimes->getCalculatedRemainingTime(*m_achievement);
    m_ring->setBackgroundColor(isDarkTile(this) ? QColor(39, 39, 39) : QColor(219, 219, 219));
    m_ring->setPercent(badgeProgress(
        AchievementCalculator().progress(*m_achievement, m_quitter, entry.stats)));
  }
}

void AchievementItem::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  QWidget* stage = m_drawing->parentWidget();
  const int left = (stage->width() - kAchievementDrawingSide) / 2;
  m_drawing->setGeometry(left, 0, kAchievementDrawingSide, kAchievementDrawingSide);
  // The badge sits in the drawing's top end corner, 4 points in.
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  for (QWidget* badge : {m_completeMark, static_cast<QWidget*>(m_ring)}) {
    const QSize size = badge == m_ring ? QSize(18, 18) : QSize(20, 20);
    const int x = rtl ? left + 4 : left + kAchievementDrawingSide - size.width() - 4;
    badge->setGeometry(x, 4, size.width(), size.height());
    badge->raise();
  }
  measureOnce();
}

void AchievementItem::measureOnce() {
  if (height() <= 0) return;
  auto measured = ServiceRegistry::instance().getOrRegister<AchievementTileMeasured>();
  if (measured->done) return;
  measured->done = true;
  const double padding = 2 * AchievementsListLayout::kTilePadding;
  runDetached(AchievementItemHeightDatabase().saveHeight(
                  AchievementsListLayout::measuredTileHeight(height() + padding, padding)),
              "Store the achievement tile height");
}

void AchievementItem::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::LanguageChange) {
    retranslate();
  }
}

void AchievementItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const AppThemeData& theme = AppThemeData::of(this);
  QPainterPath card;
  card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
  painter.fillPath(card, theme.isDark() ? QColor(24, 24, 24) : QColor(Qt::white));
  painter.setPen(QPen(theme.isDark() ? QColor(34, 34, 34) : QColor(219, 219, 219), 1));
  painter.drawPath(card);
}

void AchievementItem::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint()) && m_onTap) m_onTap();
}

#include "moc_achievement_item.cpp"
