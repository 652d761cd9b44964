#include "quitter/usecase/achievements/shared_achievement_widget.h"

#include <QLabel>

#include "common/theme/app_text_style.h"
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_svg.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/velmora_slogan_the_app_to_quit_widget.h"
#include "quitter/usecase/achievements/rules/achievement_details.h"
#include "quitter/usecase/achievements/rules/achievement_image_provider.h"
#include "quitter/usecase/achievements/rules/achievement_texts_mapper.h"

namespace {

// Centred and wrapped, at the picture's own size whatever the user's text size.
QLabel* sharedAchievementText(const QString& text, double size, int weight, const QColor& ink) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignCenter);
  AppTextStyle style;
  style.size = size;
  style.weight = weight;
  style.color = ink;
  style.applyTo(*label);
  return label;
}

}  // namespace

SharedAchievementWidget::SharedAchievementWidget(const AppLocalizations& texts,
                                                 std::shared_ptr<const Achievement> achievement,
                                                 const Quitter& quitter,
                                                 const QDateTime& unlockTime, const QDateTime& now,
                                                 QWidget* parent)
    : QWidget(parent) {
  setObjectName("shared_achievement_widget");
  setFixedSize(1000, 1000);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  const AchievementDetails details =
      AchievementTextsMapper(texts).detailsForAchievement(achievement, quitter);
  const QColor ink(25, 29, 33);
  const bool unlocked = unlockTime < now;

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(60, 60, 60, 60);
  column->setSpacing(16);
  column->addWidget(new VelmoraLogoSharedImageWidgetOverWhite, 0, Qt::AlignHCenter);
  column->addStretch(1);
  auto* stage = new QWidget;
  stage->setFixedSize(300, 300);
  AppSvg::Options picture;
  picture.width = 300;
  picture.height = 300;
  AppSvg::asset(AchievementImageProvider().iconPathForAchievement(*achievement), picture, stage)
      ->setGeometry(0, 0, 300, 300);
  if (unlocked) {
    AppSvg::Options mark;
    mark.width = 56;
    mark.height = 56;
    AppSvg::asset("packages/common/assets/achievements/complete_mark.svg", mark, stage)
        ->setGeometry(236, 8, 56, 56);
  }
  column->addWidget(stage, 0, Qt::AlignHCenter);
  column->addWidget(sharedAchievementText(details.title(), 48, 500, ink));
  column->addWidget(sharedAchievementText(details.formattedDescription(texts), 36, 400, ink));
  if (unlocked) {
    column->addWidget(sharedAchievementText(
        HumanReadableTimeFormatter().formatAchievedDate(texts, unlockTime.toLocalTime()), 36, 400,
        QColor(97, 97, 97)));
  }
  column->addStretch(1);
  column->addWidget(new VelmoraSloganTheAppToQuitWidget, 0, Qt::AlignHCenter);
}

#include "moc_shared_achievement_widget.cpp"
