#include "quitter/usecase/home/see_all_achievements_widget.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/utils/pretty_string.h"
#include "common/widget/app_svg.h"

namespace {

AppTextStyle seeAllAchievementsStyle(const QWidget* widget) {
  AppTextStyle style;
  style.size = 16;
  style.weight = 600;
  // The accent in a shade for each mode.
  style.color = AppThemeData::of(widget).isDark() ? QColor(0x61, 0xAF, 0xFF) : QColor(0x1E, 0x6F, 0xC8);
  return style;
}

}  // namespace

SeeAllAchievementsWidget::SeeAllAchievementsWidget(const QString& picture,
                                                   std::function<void()> onTap, QWidget* parent)
    : LocalizedWidget(parent), m_onTap(std::move(onTap)) {
  setObjectName("see_all_achievements");
  setFixedWidth(kWidth);
  setCursor(Qt::PointingHandCursor);
  auto* stack = new QStackedLayout(this);
  stack->setStackingMode(QStackedLayout::StackAll);
  if (!picture.isEmpty()) {
    AppSvgOptions options;
    options.width = 110;
    options.height = 110;
    auto* faded = AppSvg::asset(picture, options);
    auto* opacity = new QGraphicsOpacityEffect(faded);
    opacity->setOpacity(0.2);
    faded->setGraphicsEffect(opacity);
    stack->addWidget(faded);
  }
  m_text = new ThemedTextLabel(QString(), seeAllAchievementsStyle);
  m_text->setObjectName("see_all_achievements_text");
  m_text->setAlignment(Qt::AlignCenter);
  stack->addWidget(m_text);
  stack->setCurrentWidget(m_text);
}

void SeeAllAchievementsWidget::retranslate(const AppLocalizations& texts) {
  m_text->setText(PrettyString(texts.see_all_the_achievements()).splitInHalf());
}

void SeeAllAchievementsWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_onTap) m_onTap();
}

#include "moc_see_all_achievements_widget.cpp"
