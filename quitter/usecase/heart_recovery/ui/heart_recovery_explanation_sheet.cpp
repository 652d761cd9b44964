/*
 * Builds the bottom sheet that explains resting heart rate: a picture, three paragraphs and a list
 * of sources. The static show() opens it and finishes when the sheet's awaited call does. Tapping
 * a source closes the sheet and opens the link.
 */
#include "quitter/usecase/heart_recovery/ui/heart_recovery_explanation_sheet.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_svg.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/health/api/health_source_rows_factory.h"

HeartRecoveryExplanationSheet::HeartRecoveryExplanationSheet(const AppLocalizations& texts,
                                                             QWidget* parent)
    : QWidget(parent) {
  setObjectName("heart_recovery_explanation_sheet");
  auto* column = new QVBoxLayout(this);
  // The column has no side margins, so each paragraph sets its own 16 on the left and right while
  // the source rows can use the full width.
  column->setContentsMargins(0, 0, 0, 16);
  column->setSpacing(16);
  AppSvg::Options picture;
  picture.height = 104;
  picture.excludeFromSemantics = true;
  column->addWidget(AppSvg::asset("packages/common/assets/health/resting_heart_rate.svg", picture),
                    0, Qt::AlignHCenter);
  for (const QString& text : {texts.heart_recovery_definition(), texts.heart_recovery_science(),
                              texts.heart_recovery_sources()}) {
    // The style is given as a function of the widget, so it is taken from the theme that applies
    // to the label.
    auto* label = new ThemedTextLabel(
        text, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
    label->setWordWrap(true);
    label->setContentsMargins(16, 0, 16, 0);
    column->addWidget(label);
  }
  column->addWidget(
      getIt<HealthSourceRowsFactory>()->create(texts, [this](const QString& url) { open(url); }));
}

QCoro::Task<> HeartRecoveryExplanationSheet::show(QWidget* context) {
  const AppLocalizations& texts = appTexts(context);
  AppBottomSheetOptions options;
  options.isScrollControlled = true;
  options.useSafeArea = true;
  // The builder holds `texts` by reference, so the localizations must outlive the sheet's opening.
  const auto builder = [&texts]() -> QWidget* { return new HeartRecoveryExplanationSheet(texts); };
  co_await showAppBottomSheet(context, builder, options);
}

void HeartRecoveryExplanationSheet::open(const QString& url) {
  // The navigator is reached through this widget, so the pop comes first; the launch after it no
  // longer needs the sheet and runs detached.
  AppNavigator(this).pop();
  runDetached(AppUrlLauncher().open(url), "Open a heart recovery source");
}

#include "moc_heart_recovery_explanation_sheet.cpp"
