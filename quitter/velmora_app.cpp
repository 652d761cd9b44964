#include "quitter/velmora_app.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QShortcut>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/infrastructure/platform/main_view.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_theme.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/utils/opaque_png_encoder.h"
#include "common/widget/focus_ring.h"
#include "common/widget/hover_follows_scroll.h"
#include "common/widget/return_presses_buttons.h"
#include "platform/analytics.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/feature_registrations.h"
#include "quitter/router/app_analytics_screen_observer.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/route_prefixes.h"
#include "quitter/router/screen_names.h"
#include "quitter/velmora_app_state.h"

// Outside any namespace, as the resource initialiser requires.
static void initAppIconResource() { Q_INIT_RESOURCE(app_icon); }

namespace {

std::vector<StartUpStep> featureResumeChores() {
  std::vector<StartUpStep> chores;
  for (FeatureRegistration& feature : featureRegistrations()) {
    for (StartUpStep& chore : feature.resumeChores) chores.push_back(std::move(chore));
  }
  return chores;
}

}  // namespace

VelmoraApp::VelmoraApp(bool noQuitData, const QString& initialRoute, QWidget* parent)
    : AppScope(parent), m_navigator(new Navigator(this)),
      m_state(new VelmoraAppState(getIt<Scheduler>(), featureResumeChores(), this)),
      m_layoutDirectionBefore(QGuiApplication::layoutDirection()) {
  setWindowTitle("Velmora");
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kWidth, kHeight);
  // The screens ask the column's size, not the window's: they stay a phone's.
  MainView::set(m_navigator);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The window's width follows the user, not the column's margins (resizeEvent).
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(m_navigator);
  new FocusRing(this);
  new ReturnPressesButtons(this);
  new HoverFollowsScroll(this);
  auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  quit->setContext(Qt::ApplicationShortcut);
  connect(quit, &QShortcut::activated, this, &QWidget::close);

  m_observer = new AppAnalyticsScreenObserver(
      m_navigator,
      [](const QString& screenClass, const QString& screenName) {
        Analytics::instance().logScreenView(screenClass, screenName);
      },
      noQuitData, this);

  // The theme's font family follows the language as well: a language choice reaches the
  // preferences' `changed` too, and the theme built then reads the new language.
  applyTheme();
  applyLocale();
  connect(getIt<AppUiPreferencesProvider>().get(), &AppUiPreferencesProvider::changed, this,
          &VelmoraApp::applyTheme);
  connect(getIt<AppLocale>().get(), &AppLocale::changed, this, &VelmoraApp::applyLocale);

  // The first screen is chosen once: without quit data the welcome screen (the notification's
  // route is ignored), else the route the launch asked for, above home and each route that leads
  // to it, so that Back walks up to home and a route that closes itself leaves home open.
  if (noQuitData) {
    m_navigator->push(std::make_unique<Route>(AppScreens::create({ScreenNames::kWelcome, {}}, "/"),
                                              RouteSettings{QStringLiteral("/"), std::nullopt}));
    return;
  }
  const QStringList launchRoutes = QStringList{QStringLiteral("/")} + routePrefixes(initialRoute);
  for (const QString& name : launchRoutes) {
    m_navigator->push(AppRouteGenerator::onGenerateRoute(RouteSettings{name, {}}));
  }
}

VelmoraApp::~VelmoraApp() { QGuiApplication::setLayoutDirection(m_layoutDirectionBefore); }

VelmoraAppState* VelmoraApp::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (auto* app = qobject_cast<const VelmoraApp*>(w)) return app->m_state;
  }
  return nullptr;
}

void VelmoraApp::startIterateThroughLocales() { m_state->startIterateThroughLocales(); }

void VelmoraApp::stopIterateThroughLocales() { m_state->stopIterateThroughLocales(); }

bool VelmoraApp::isIteratingThroughLocales() const { return m_state->isIteratingThroughLocales(); }

QIcon VelmoraApp::icon() {
  static const bool loaded = (initAppIconResource(), true);
  (void)loaded;
  QSvgRenderer logo(QStringLiteral(":/velmora/app_icon.svg"));
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128, 256}) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    logo.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void VelmoraApp::resizeEvent(QResizeEvent* event) {
  AppScope::resizeEvent(event);
  const int side = std::max(0, (width() - kColumnMaxWidth) / 2);
  layout()->setContentsMargins(side, 0, side, 0);
}

void VelmoraApp::bringToFront() {
  setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  show();
  raise();
  activateWindow();
}

void VelmoraApp::applyTheme() {
  const auto preferences = getIt<AppUiPreferencesProvider>();
  const bool dark = preferences->preferences() &&
                    preferences->selectedThemeMode() == ThemeMode::dark;
  setTheme(std::make_shared<const AppThemeData>(dark ? appThemeDark() : appThemeLight()));
}

void VelmoraApp::applyLocale() {
  const auto locale = getIt<AppLocale>();
  // The window and what opens beside it (menus, tooltips) mirror together, before the texts
  // change: what is made or set again in the new language reads the new direction.
  const Qt::LayoutDirection direction = locale->layoutDirection();
  QGuiApplication::setLayoutDirection(direction);
  setLayoutDirection(direction);
  auto catalogue = lookupAppLocalizations(locale->catalogueLocale());
  setLocalizations(catalogue.get());
  m_localizations = std::move(catalogue);
}

bool VelmoraApp::saveScreenshot(const QString& path) {
  ensurePolished();
  if (layout()) layout()->activate();
  // The window is opaque: no alpha channel to write.
  QImage image(size(), QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Window));
  render(&image);
  const QByteArray png = OpaquePngEncoder::encode(image);
  QSaveFile file(path);
  return !png.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(png) == png.size() &&
         file.commit();
}

#include "moc_velmora_app.cpp"
