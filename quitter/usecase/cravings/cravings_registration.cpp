#include "quitter/usecase/cravings/cravings_registration.h"

#include <QDateTime>

#include "common/infrastructure/platform/main_view.h"
#include "common/widget/app_texts.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_exercise_screen.h"
#include "quitter/usecase/cravings/breathe/calm_breathe_intro_screen.h"
#include "quitter/usecase/cravings/cravings_screen.h"
#include "quitter/usecase/cravings/quitlines/quit_lines_screen.h"
#include "quitter/usecase/cravings/setup_cravings.h"
#include "quitter/usecase/cravings/ssb/ssb_form_screen.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_database.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_detail_screen.h"
#include "quitter/usecase/cravings/tips/tips_of_the_day_list_screen.h"

namespace {

QWidget* makeExerciseScreen(const QVariantMap& arguments) {
  const QSizeF view = MainView::logicalSize();
  return new CalmBreatheExerciseScreen(arguments.value("width", view.width()).toDouble(),
                                       arguments.value("height", view.height()).toDouble());
}

// Tip "index" of the current quit data; the first tip of a quit date of now without one.
QWidget* makeTipDetailScreen(const QVariantMap& arguments) {
  const AppLocalizations& texts = appTexts(nullptr);
  QList<TipOfTheDay> tips = TipOfTheDayDatabase::getTipsOfTheDay(texts);
  if (tips.isEmpty()) {
    tips = TipOfTheDayDatabase::getTipsOfTheDay(texts, QDateTime::currentDateTimeUtc());
  }
  const qsizetype index = std::clamp<qsizetype>(arguments.value("index").toInt(), 0, tips.size() - 1);
  return new TipOfTheDayDetailScreen(tips[index]);
}

QWidget* tipDetailSample() { return makeTipDetailScreen({{"index", 3}}); }

}  // namespace

FeatureRegistration cravingsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("cravings");
  registration.setUp = setupCravings;
  registration.screens = {
      {ScreenNames::kCravings, {}, [](const QVariantMap&) { return new CravingsScreen; },
       [] { return new CravingsScreen; }},
      {ScreenNames::kCalmBreatheIntro, {},
       [](const QVariantMap&) { return new CalmBreatheIntroScreen; },
       [] { return new CalmBreatheIntroScreen; }},
      {ScreenNames::kCalmBreatheExercise, {}, makeExerciseScreen,
       [] { return new CalmBreatheExerciseScreen(390, 844); }},
      {ScreenNames::kQuitLines, {}, [](const QVariantMap&) { return new QuitLinesScreen; },
       [] { return new QuitLinesScreen(QStringLiteral("NL")); }},
      {ScreenNames::kTipsOfTheDayList, {},
       [](const QVariantMap&) { return new TipsOfTheDayListScreen; },
       [] { return new TipsOfTheDayListScreen; }},
      {ScreenNames::kTipOfTheDayDetail, {}, makeTipDetailScreen, tipDetailSample},
      {ScreenNames::kSsbForm, {}, [](const QVariantMap&) { return new SsbFormScreen; },
       [] { return new SsbFormScreen; }},
  };
  return registration;
}
