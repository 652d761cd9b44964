#include "quitter/usecase/health/sources/health_sources_bottom_sheet.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/url_launcher/app_url_launcher.h"
#include "common/navigation/app_navigator.h"
#include "common/widget/app_bottom_sheet.h"
#include "common/widget/app_texts.h"
#include "platform/detached_task.h"
#include "quitter/usecase/health/sources/health_source_rows.h"

HealthSourcesBottomSheet::HealthSourcesBottomSheet(const AppLocalizations& texts, QWidget* parent)
    : QWidget(parent) {
  setObjectName("health_sources_bottom_sheet");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 16);
  column->addWidget(new HealthSourceRows(texts, [this](const QString& url) { open(url); }));
}

QCoro::Task<> HealthSourcesBottomSheet::show(QWidget* context) {
  const AppLocalizations& texts = appTexts(context);
  AppBottomSheetOptions options;
  options.title = texts.health_sources_sheet_title();
  const auto builder = [&texts]() -> QWidget* { return new HealthSourcesBottomSheet(texts); };
  co_await showAppBottomSheet(context, builder, options);
}

void HealthSourcesBottomSheet::open(const QString& url) {
  AppNavigator(this).pop();
  runDetached(AppUrlLauncher().open(url), "Open a health source");
}

#include "moc_health_sources_bottom_sheet.cpp"
