#include "quitter/usecase/onboarding/onboarding_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/onboarding/onboarding_assets.h"
#include "quitter/usecase/onboarding/ui/onboarding_screen.h"
#include "quitter/usecase/onboarding/ui/request_enable_notifications_screen.h"
#include "quitter/usecase/onboarding/ui/welcome_screen.h"
#include "quitter/widgets/svg_preloader.h"

namespace {
RequestEnableNotificationsScreen::LaunchedFrom launchedFromArgument(const QVariantMap& arguments) {
  using LaunchedFrom = RequestEnableNotificationsScreen::LaunchedFrom;
  const QString from = arguments.value(QStringLiteral("launchedFrom")).toString();
  if (from == QLatin1String("debug")) return LaunchedFrom::debug;
  if (from == QLatin1String("signIn")) return LaunchedFrom::signIn;
  return LaunchedFrom::home;
}
}  // namespace

FeatureRegistration onboardingRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("onboarding");
  registration.setUp = initOnboardingAssets;
  registration.firstRunPreloads = {
      {"onboarding pictures", [] { return SvgPreloader().preloadOnboarding(); }}};
  registration.screens = {
      {ScreenNames::kWelcome,
       {"/"},
       [](const QVariantMap&) -> QWidget* { return new WelcomeScreen; },
       [] { return new WelcomeScreen; }},
      // The deep link "start" opens the questionnaire without a way back.
      {ScreenNames::kOnboarding,
       {"/start"},
       [](const QVariantMap& arguments) -> QWidget* {
         return new OnboardingScreen(arguments.value(QStringLiteral("showBackButton")).toBool());
       },
       [] { return new OnboardingScreen(false); }},
      {ScreenNames::kRequestEnableNotifications,
       {},
       [](const QVariantMap& arguments) -> QWidget* {
         return new RequestEnableNotificationsScreen(launchedFromArgument(arguments));
       },
       [] {
         return new RequestEnableNotificationsScreen(
             RequestEnableNotificationsScreen::LaunchedFrom::home);
       }},
  };
  return registration;
}
