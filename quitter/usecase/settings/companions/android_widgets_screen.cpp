/*
 * Builds a page of widget cards and handles the taps on them. The constructor stacks the cards in
 * a column, wraps it with helpPageBody and gives the result to the scaffold. The cards share one
 * tap handler, which passes a provider name on to addWidget. The tracker and the pinning service
 * are looked up at the tap, not when the page is built.
 */
#include "quitter/usecase/settings/companions/android_widgets_screen.h"

#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/detached_task.h"
#include "platform/home_screen_widget_pinning.h"
#include "platform/service_registry.h"
#include "quitter/usecase/settings/companions/help_page_body.h"
#include "quitter/usecase/settings/companions/regular_stats_preview_widget.h"
#include "quitter/usecase/settings/companions/single_stat_preview_widget.h"
#include "quitter/usecase/settings/companions/stat_sample.h"
#include "quitter/usecase/settings/companions/widget_item.h"
#include "quitter/usecase/settings/companions/widget_picker_tracker.h"

AndroidWidgetsScreen::AndroidWidgetsScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  const QString button = texts.widget_add_to_home_screen_button();
  // Captures nothing, so each card can hold its own copy and the pinning task does not depend on
  // the screen still being there.
  auto onTap = [](const QString& provider) { runDetached(addWidget(provider), "Pinning a widget"); };
  const QString money = StatSamples::money();
  auto* column = new QWidget;
  auto* cards = new QVBoxLayout(column);
  cards->setContentsMargins(0, 0, 0, 0);
  cards->setSpacing(0);
  // The provider name is also the last part of the qualified name: addWidget puts kProviderPrefix
  // in front of it, so a change here changes what the launcher is asked for.
  cards->addWidget(new WidgetItem(
      texts.overall_progress(), "4 x 2", "RegularStatsWidgetProvider",
      new RegularStatsPreviewWidget(StatSamples::four(texts, QStringLiteral("527"))), button,
      onTap));
  cards->addWidget(new WidgetItem(
      texts.main_days_without_smoking(), "2 x 1", "DaysQuitWidgetProvider",
      new SingleStatPreviewWidget("27", texts.main_days_without_smoking_lowercase()), button,
      onTap));
  cards->addWidget(new WidgetItem(
      texts.main_cigs_not_smoked(), "2 x 1", "CigarettesWidgetProvider",
      new SingleStatPreviewWidget("536", texts.main_cigs_not_smoked_lowercase()), button, onTap));
  cards->addWidget(new WidgetItem(texts.main_money_saved(), "2 x 1", "MoneySavedWidgetProvider",
                                  new SingleStatPreviewWidget(money, texts.main_money_saved_alone()),
                                  button, onTap));

  AppScaffold::Options options;
  options.title = texts.settings_widgets();
  options.body = helpPageBody(column);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

// Takes the name by value so that the coroutine owns it; a reference could dangle once the tap
// handler has returned.
QCoro::Task<> AndroidWidgetsScreen::addWidget(QString providerName) {
  getIt<WidgetPickerTracker>()->trackWidgetInstall();
  // The answer is awaited but not used, so a user who cancels ends the task in the same way as one
  // who accepts.
  co_await getIt<HomeScreenWidgetPinning>()->requestPinWidget(
      providerName, QString::fromLatin1(kProviderPrefix) + providerName);
}

#include "moc_android_widgets_screen.cpp"
