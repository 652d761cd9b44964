/*
 * Builds a scrollable column with one row per tip from the database, under a titled scaffold. The
 * constructor does all the work: it reads the time and the zone once and passes them on, and
 * nothing here reads them again while the screen is open.
 */
#include "quitter/usecase/cravings/tips/tips_of_the_day_list_screen.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/widget/app_texts.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"
#include "quitter/usecase/cravings/cravings_scroll_area.h"
#include "quitter/usecase/cravings/tips/timeline_row.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_calculator.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_database.h"
#include "quitter/usecase/cravings/tips/tips_of_the_day_time_formatter.h"

TipsOfTheDayListScreen::TipsOfTheDayListScreen(QWidget* parent) : QWidget(parent) {
  const AppLocalizations& texts = appTexts(this);
  const QDateTime now = getIt<TimeProvider>()->now();
  const QTimeZone zone = getIt<TimeZoneProvider>()->localTimeZone();
  // Calculator and formatter get the same time and zone, so a row's released state and its "Today"
  // or "Tomorrow" cannot come from different days around midnight.
  const TipOfTheDayCalculator calculator(now, zone);
  const TipsOfTheDayTimeFormatter formatter(now, zone);
  const QList<TipOfTheDay> tips = TipOfTheDayDatabase::getTipsOfTheDay(texts);

  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 8, 0, 8);
  layout->setSpacing(0);
  for (qsizetype i = 0; i < tips.size(); ++i) {
    // The two flags mark the ends of the timeline: with thirteen tips they are true for index 0
    // and index 12. An empty list adds no row.
    layout->addWidget(
        new TimelineRow(tips[i], i == 0, i == tips.size() - 1, calculator, formatter));
  }
  layout->addStretch();

  AppScaffold::Options options;
  options.title = texts.mainscreen_tip_of_the_day();
  options.body = cravingsScrollArea(column);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(new AppScaffold(options));
}

#include "moc_tips_of_the_day_list_screen.cpp"
