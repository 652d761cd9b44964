#include "quitter/usecase/health/shared_health_improvement_widget.h"

#include <QLabel>

#include "common/theme/app_text_style.h"
#include <QStackedLayout>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_svg.h"
#include "common/widget/circular_percent_indicator.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/share/velmora_slogan_the_app_to_quit_widget.h"
#include "quitter/usecase/health/data/health_calculator.h"
#include "quitter/usecase/health/data/health_text_mapper.h"
#include "quitter/usecase/health/health_assets.h"

namespace {

// At the picture's own size, whatever the user's text size.
QLabel* sharedHealthText(const QString& text, int pixelSize, int weight, const QColor& colour,
                         const std::optional<QString>& family = std::nullopt) {
  auto* label = new QLabel(text);
  AppTextStyle{family, weight, pixelSize, std::nullopt, std::nullopt, colour}.applyTo(*label);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  return label;
}

}  // namespace

SharedHealthImprovementWidget::SharedHealthImprovementWidget(const AppLocalizations& texts,
                                                             const HealthImprovement& improvement,
                                                             double progress,
                                                             const QDateTime& reachTime,
                                                             const QDateTime& now, QWidget* parent)
    : QWidget(parent) {
  initHealthAssets();
  setObjectName("shared_health_improvement_widget");
  setFixedSize(1000, 1000);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  const QColor ink(25, 29, 33);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 60, 0, 60);
  column->setSpacing(0);
  column->addWidget(sharedHealthText(texts.health_improvement(), 48, 500, ink));
  if (reachTime < now) {
    column->addWidget(sharedHealthText(
        HumanReadableTimeFormatter().formatAchievedDate(texts, reachTime.toLocalTime()), 36, 400,
        QColor(97, 97, 97)));
  }
  column->addStretch(1);
  auto* stage = new QWidget;
  stage->setFixedHeight(340);
  auto* stack = new QStackedLayout(stage);
  stack->setStackingMode(QStackedLayout::StackAll);
  auto* ringBox = new QWidget;
  auto* ringLayout = new QVBoxLayout(ringBox);
  auto* ring = new CircularPercentIndicator(
      {150, 28, progress >= 100 ? QColor(97, 175, 255) : QColor(244, 162, 140),
       QColor(219, 219, 219), std::chrono::milliseconds(0)});
  ring->setFixedSize(300, 300);
  ring->setPercent(progress > 0 ? progress / 100.0 : 0.0);
  ring->setCenter(sharedHealthText(HealthCalculator::displayedPercentage(progress) + "%", 80, 600,
                                   ink, QString("Poppins")));
  ringLayout->addWidget(ring, 0, Qt::AlignCenter);
  stack->addWidget(ringBox);
  AppSvg::Options background;
  background.height = 340;
  stack->addWidget(AppSvg::asset("packages/common/assets/health/background_light.svg", background));
  column->addWidget(stage);
  column->addStretch(1);
  auto* body = sharedHealthText(HealthTextMapper(texts, false).getBody(improvement), 36, 400, ink);
  body->setContentsMargins(100, 0, 100, 0);
  column->addWidget(body);
  column->addStretch(1);
  column->addWidget(new VelmoraLogoSharedImageWidgetOverWhite, 0, Qt::AlignHCenter);
  column->addSpacing(14);
  column->addWidget(new VelmoraSloganTheAppToQuitWidget, 0, Qt::AlignHCenter);
}

#include "moc_shared_health_improvement_widget.cpp"
