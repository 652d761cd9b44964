#include "quitter/usecase/home/home_achievement_item.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "quitter/usecase/achievements/api/achievement.h"

namespace {

constexpr int kHomeAchievementPicture = 96;
const QColor kHomeAchievementNextColor(0xFF, 0x6B, 0x4A);

AppTextStyle homeAchievementTitleStyle(const QWidget* widget) {
  AppTextStyle style = AppThemeData::of(widget).textTheme.bodyMedium;
  style.weight = 500;
  style.color = primaryTextAdaptive(widget);
  return style;
}

}  // namespace

HomeAchievementItem::HomeAchievementItem(std::shared_ptr<const Achievement> achievement,
                                         const QString& title, const QString& picture,
                                         bool locked, bool firstLocked,
                                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent),
      m_achievement(std::move(achievement)),
      m_locked(locked),
      m_firstLocked(firstLocked),
      m_onTap(std::move(onTap)) {
  setObjectName("home_achievement_" + m_achievement->id());
  setFixedWidth(kWidth);
  setCursor(Qt::PointingHandCursor);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(12, 12, 12, 12);
  column->setSpacing(8);
  AppSvgOptions options;
  options.width = kHomeAchievementPicture;
  options.height = kHomeAchievementPicture;
  auto* image = AppSvg::asset(picture, options);
  image->setFixedSize(kHomeAchievementPicture, kHomeAchievementPicture);
  if (m_locked) {
    auto* faded = new QGraphicsOpacityEffect(image);
    faded->setOpacity(0.35);
    image->setGraphicsEffect(faded);
  }
  column->addWidget(image, 0, Qt::AlignHCenter);
  auto* name = new ThemedTextLabel(title, homeAchievementTitleStyle);
  name->setObjectName("home_achievement_title");
  name->setWordWrap(true);
  name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  column->addWidget(name, 1);
}

void HomeAchievementItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(m_firstLocked ? QPen(kHomeAchievementNextColor, 2) : QPen(strokeAdaptive(this), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 16, 16);
}

void HomeAchievementItem::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap) {
    m_onTap();
  }
}

#include "moc_home_achievement_item.cpp"
