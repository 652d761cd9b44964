#include "quitter/usecase/cravings/cravings_registration.h"

#include "quitter/router/screen_names.h"

FeatureRegistration cravingsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("cravings");
  registration.screens = {
      {ScreenNames::kCravings, {}, {}, {}},
      {ScreenNames::kCalmBreatheIntro, {}, {}, {}},
      {ScreenNames::kCalmBreatheExercise, {}, {}, {}},
      {ScreenNames::kQuitLines, {}, {}, {}},
      {ScreenNames::kTipsOfTheDayList, {}, {}, {}},
      {ScreenNames::kTipOfTheDayDetail, {}, {}, {}},
      {ScreenNames::kSsbForm, {}, {}, {}},
  };
  return registration;
}
