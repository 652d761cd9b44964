/*
 * Registers the home feature with its set-up function and two screens, each given one builder that
 * takes route arguments and one that takes none.
 */
#include "quitter/usecase/home/home_registration.h"

#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/home/edit_home_order_screen.h"
#include "quitter/usecase/home/home_screen.h"
#include "quitter/usecase/home/home_screen_order_database.h"
#include "quitter/usecase/home/setup_home.h"
#include "quitter/usecase/live_sessions/api/live_sessions_remote_config.h"

FeatureRegistration homeRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("home");
  registration.setUp = setupHome;
  auto home = [](const QVariantMap&) -> QWidget* { return new HomeScreen; };
  auto editOrder = [](const QVariantMap&) -> QWidget* {
    // Both services are looked up when the screen is opened, so homeRegistration itself needs no
    // registered service.
    return new EditHomeOrderScreen(getIt<HomeScreenOrderDatabase>(),
                                   getIt<LiveSessionsRemoteConfig>()->isLiveSessionsEnabled());
  };
  // The last builder captures editOrder by copy, because it is called after this function's locals
  // are gone.
  registration.screens = {
      {ScreenNames::kHome, {"/", "/start", "/sign-in"}, home, [] { return new HomeScreen; }},
      {ScreenNames::kEditHomeOrder, {}, editOrder, [editOrder] { return editOrder({}); }},
  };
  return registration;
}
