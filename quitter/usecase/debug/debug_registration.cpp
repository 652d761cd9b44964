/*
 * Describes the developer screens to the router as a list of entries, each pairing a screen name
 * with a function that creates the widget. Some entries carry a second function that builds the
 * screen from sample data or in a sample setting. Nothing is created while the list is built: the
 * functions run later, and services are looked up only then.
 */
#include "quitter/usecase/debug/debug_registration.h"

#include <QHBoxLayout>
#include <QPainter>

#include "platform/service_registry.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/buddies/api/debug_buddies_screen_factory.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/debug/debug_ad_mob_consent_screen.h"
#include "quitter/usecase/debug/debug_amplitude_screen.h"
#include "quitter/usecase/debug/debug_bottom_sheets_screen.h"
#include "quitter/usecase/debug/debug_caches_screen.h"
#include "quitter/usecase/debug/debug_credentials_screen.h"
#include "quitter/usecase/debug/debug_drawer.h"
#include "quitter/usecase/debug/debug_notifications_screen.h"
#include "quitter/usecase/debug/debug_playground_screen.h"
#include "quitter/usecase/debug/debug_screen_launcher_screen.h"
#include "quitter/usecase/debug/design_system_screen.h"
#include "quitter/usecase/debug/logger_screen.h"

namespace {

// The drawer as the frame shows it: at the end side over the dimmed page.
class DebugDrawerSample : public QWidget {
 public:
  DebugDrawerSample() {
    setObjectName("debug_drawer_sample");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch takes what the drawer leaves: on a page 1000 wide, 696 stay dimmed beside its
    // 304.
    row->addStretch(1);
    auto* drawer = new DebugDrawer;
    drawer->setFixedWidth(304);
    row->addWidget(drawer);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The value is read as ARGB: alpha 0x8A is 138 of 255, black at about 54%. `fromRgba` is
    // needed because QColor's constructor from a plain number ignores the alpha.
    QPainter(this).fillRect(rect(), QColor::fromRgba(0x8A000000));
  }
};

// A made-up account, so the sample page looks the same whoever is signed in.
Credentials debugCredentialsSample() {
  return Credentials(42, QStringLiteral("DevQuitter"), true, QStringLiteral("avatar_42.jpg"),
                     QStringLiteral("dev@example.org"), QStringLiteral("sample-access"),
                     QStringLiteral("sample-refresh"));
}

// Fits screens that can be built without arguments: the map is ignored and the sample function
// left empty. Each call creates a new widget without a parent, which the caller has to place or
// delete.
template <class Screen>
ScreenRegistration debugScreen(QLatin1StringView name) {
  return {name, {}, [](const QVariantMap&) -> QWidget* { return new Screen; }, {}};
}

}  // namespace

FeatureRegistration debugRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("debug");
  registration.screens = {
      {ScreenNames::kDebugDrawer,
       {},
       [](const QVariantMap&) -> QWidget* { return new DebugDrawer; },
       [] { return new DebugDrawerSample; }},
      debugScreen<DesignSystemScreen>(ScreenNames::kDesignSystem),
      {ScreenNames::kDebugCredentials,
       {},
       [](const QVariantMap&) -> QWidget* {
         // The credentials are read at each opening, so the page starts from the account stored at
         // that moment.
         return new DebugCredentialsScreen(getIt<CredentialsDatabase>()->credentials());
       },
       [] { return new DebugCredentialsScreen(debugCredentialsSample()); }},
      debugScreen<DebugCachesScreen>(ScreenNames::kDebugCaches),
      debugScreen<DebugAdMobConsentScreen>(ScreenNames::kDebugAdMobConsent),
      debugScreen<LoggerScreen>(ScreenNames::kLogger),
      debugScreen<DebugAmplitudeScreen>(ScreenNames::kDebugAmplitude),
      debugScreen<DebugScreenLauncherScreen>(ScreenNames::kDebugScreenLauncher),
      debugScreen<DebugNotificationsScreen>(ScreenNames::kDebugNotifications),
      {ScreenNames::kDebugBuddies,
       {},
       [](const QVariantMap&) -> QWidget* { return getIt<DebugBuddiesScreenFactory>()->create(); },
       [] { return getIt<DebugBuddiesScreenFactory>()->createSample(); }},
      debugScreen<DebugBottomSheetsScreen>(ScreenNames::kDebugBottomSheets),
      debugScreen<DebugPlaygroundScreen>(ScreenNames::kDebugPlayground),
  };
  return registration;
}
