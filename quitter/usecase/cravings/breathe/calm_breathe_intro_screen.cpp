/*
 * Builds the page shown before the breathing exercise: a scrolling column with a picture, the
 * benefits and four marked steps, over a bottom card with the start button. The constructor
 * assembles it all once with two helpers, one for theme-styled texts and one for step rows.
 * Pressing the button pushes the exercise screen with the page's size at that moment.
 */
#include "quitter/usecase/cravings/breathe/calm_breathe_intro_screen.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_card.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "common/widget/button/app_elevated_button.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_exercise_screen.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_step_marker.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"

namespace {

// A size of 0 leaves the size of bodyLarge as it is; the steps heading passes 18.
ThemedTextLabel* introText(const QString& text, double size = 0) {
  auto* label = new ThemedTextLabel(text, [size](const QWidget* widget) {
    AppTextStyle style = AppThemeData::of(widget).textTheme.bodyLarge;
    if (size > 0) style.size = size;
    return style;
  });
  label->setWordWrap(true);
  return label;
}

QWidget* introStepRow(QSize markerSize, QRgb color, const QString& text) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  auto* markerBox = new QWidget;
  // Discs and bars are both 14 wide, and a fixed box as wide keeps the texts of all rows on one
  // left edge.
  markerBox->setFixedWidth(14);
  auto* markerLayout = new QVBoxLayout(markerBox);
  markerLayout->setContentsMargins(0, 4, 0, 0);
  markerLayout->addWidget(new CalmBreatheStepMarker(markerSize, QColor::fromRgba(color)), 0,
                          Qt::AlignHCenter);
  // The stretch keeps the marker at the top when the text wraps over several lines.
  markerLayout->addStretch();
  layout->addWidget(markerBox);
  layout->addWidget(introText(text), 1);
  return row;
}

}  // namespace

CalmBreatheIntroScreen::CalmBreatheIntroScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(24, 24, 24, 24);
  // Spacing is 0 so that the gaps between the parts come only from the addSpacing calls below.
  layout->setSpacing(0);
  AppSvg::Options picture;
  picture.width = 260;
  auto* illustration = AppSvg::asset("packages/common/assets/breathe/breathe.svg", picture);
  illustration->setFixedSize(260, 200);
  layout->addWidget(illustration, 0, Qt::AlignHCenter);
  layout->addSpacing(24 + 8);
  layout->addWidget(introText(texts.calm_breathe_benefits_explanation()));
  layout->addSpacing(24);
  layout->addWidget(introText(texts.calm_breathe_steps(), 18));
  layout->addSpacing(16);
  const QSize disc(14, 14), bar(14, 6);
  // The colours carry alpha in the top byte and match the circle's two blues: full for breathing
  // in and holding, 0x30 for breathing out.
  layout->addWidget(introStepRow(disc, 0xFF61AFFF, texts.calm_breathe_inhale_step_explanation()));
  layout->addSpacing(24);
  layout->addWidget(introStepRow(bar, 0xFF61AFFF, texts.calm_breathe_hold_step_explanation()));
  layout->addSpacing(24);
  layout->addWidget(introStepRow(disc, 0x3061AFFF, texts.calm_breathe_exhale_step_explanation()));
  layout->addSpacing(24);
  layout->addWidget(introStepRow(bar, 0xFF61AFFF, texts.calm_breathe_hold_step_explanation()));
  layout->addStretch();

  auto* start = new AppElevatedButton(texts.global_start(), {});
  start->setObjectName("calm_breathe_start_button");
  // The size is read at the press because the page has not been laid out yet during construction.
  // A page of 390 by 844 gives a circle of 390 - 80 = 310.
  start->setOnPressed([this] {
    // The exercise fills the page (in a wide window, its column), not the window.
    const QSize size = this->size();
    runDetached(AppNavigator(this).push(new CalmBreatheExerciseScreen(size.width(), size.height())),
                QStringLiteral("Opening the breathing exercise failed"));
  });
  auto* bottom = new QWidget;
  auto* bottomLayout = new QVBoxLayout(bottom);
  bottomLayout->setContentsMargins(16, 16, 16, 0);
  bottomLayout->addWidget(start);
  bottomLayout->addWidget(new SafeBottomBox);

  auto* body = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  // The stretch of 1 gives the scrolling part the spare height, so the card keeps to the bottom.
  bodyLayout->addWidget(cravingsScrollArea(column), 1);
  bodyLayout->addWidget(new AppBottomCard(bottom));

  AppScaffold::Options options;
  options.title = texts.calm_breathing_title();
  options.body = body;
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

#include "moc_calm_breathe_intro_screen.cpp"
