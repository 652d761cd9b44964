#include "quitter/velmora_app.h"

#include <QImage>
#include <QVBoxLayout>

#include "common/fonts/fonts.h"
#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/main_view.h"
#include "common/l10n/locale_resolution.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/router/app_analytics_screen_observer.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/velmora_app_state.h"

#include <QtDebug>

VelmoraApp::VelmoraApp(bool noQuitData, const QString& initialRoute, QWidget* parent)
    : AppScope(parent), m_navigator(new Navigator(this)),
      m_state(new VelmoraAppState(getIt<Scheduler>(), this)) {
  setWindowTitle("Velmora");
  resize(kWidth, kHeight);
  MainView::set(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_navigator);

  m_observer = new AppAnalyticsScreenObserver(
      m_navigator,
      [](const QString& screenClass, const QString& screenName) {
        // Screen views reach analytics once its service exists.
        qDebug().noquote() << "screen_view" << screenClass << screenName;
      },
      noQuitData, this);

  applyUiPreferences();
  connect(getIt<AppUiPreferencesProvider>().get(), &AppUiPreferencesProvider::changed, this,
          &VelmoraApp::applyUiPreferences);

  // The first screen is chosen once: without quit data the welcome screen (the notification's
  // route is ignored), else the route the launch asked for.
  if (noQuitData) {
    m_navigator->push(std::make_unique<Route>(AppScreens::create({ScreenNames::kWelcome, {}}, "/"),
                                              RouteSettings{QStringLiteral("/"), std::nullopt}));
  } else {
    m_navigator->push(AppRouteGenerator::onGenerateRoute(RouteSettings{initialRoute, {}}));
  }
}

VelmoraApp::~VelmoraApp() = default;

VelmoraAppState* VelmoraApp::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* app = qobject_cast<const VelmoraApp*>(w)) return app->m_state;
  }
  return nullptr;
}

void VelmoraApp::applyUiPreferences() {
  const auto preferences = getIt<AppUiPreferencesProvider>();
  const auto appLocale = preferences->computeAppLocale();
  Fonts::setAppLocaleCode(appLocale ? appLocale->languageCode : QStringLiteral("en"));

  const bool dark = preferences->preferences() &&
                    preferences->selectedThemeMode() == ThemeMode::dark;
  setTheme(std::make_shared<const AppThemeData>(dark ? appThemeDark() : appThemeLight()));

  QList<Locale> preferred;
  if (appLocale) {
    preferred.append(*appLocale);
  } else {
    const QStringList parts = QLocale::system().name().split(u'_');
    preferred.append(Locale{parts.value(0), {}, parts.value(1)});
  }
  const Locale resolved = resolveAppLocale(preferred, AppLocalizations::supportedLocales());
  auto catalogue = lookupAppLocalizations(resolved);
  setLocalizations(catalogue.get());
  m_localizations = std::move(catalogue);
}

bool VelmoraApp::saveScreenshot(const QString& path) {
  ensurePolished();
  if (layout()) layout()->activate();
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(palette().color(QPalette::Window));
  render(&image);
  return image.save(path, "PNG");
}
