#include "quitter/velmora_app_state.h"

#include <QGuiApplication>
#include <QtDebug>

#include "common/generated/app_localizations.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/app_log.h"
#include "quitter/infrastructure/app_availability_checker.h"
#include "quitter/infrastructure/app_run_tracker.h"

VelmoraAppState::VelmoraAppState(std::shared_ptr<Scheduler> scheduler,
                                 std::vector<StartUpStep> resumeChores, QObject* parent)
    : QObject(parent), m_scheduler(std::move(scheduler)), m_resumeChores(std::move(resumeChores)) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) didResume();
          });
  AppRunTracker().trackNewAppRun();
}

VelmoraAppState::~VelmoraAppState() { stopIterateThroughLocales(); }

void VelmoraAppState::didResume() {
  AppRunTracker().trackNewAppRun();
  runDetached(AppAvailabilityChecker().refreshCache(), "Refreshing the social apps failed");
  for (const StartUpStep& chore : m_resumeChores) {
    if (chore.run) runDetached(chore.run(), "Refreshing " + chore.name + " failed");
  }
}

void VelmoraAppState::startIterateThroughLocales() {
  m_locales = AppLocalizations::supportedLocales();
  m_nextLocale = 0;
  stopIterateThroughLocales();
  m_iterating = true;
  m_localeTick = m_scheduler->schedule(kLocaleTick, [this] { nextLocale(); });
}

void VelmoraAppState::stopIterateThroughLocales() {
  m_iterating = false;
  if (m_localeTick) m_scheduler->cancel(*m_localeTick);
  m_localeTick.reset();
}

void VelmoraAppState::nextLocale() {
  m_localeTick = m_scheduler->schedule(kLocaleTick, [this] { nextLocale(); });
  if (m_locales.isEmpty()) return;
  const Locale& locale = m_locales.at(m_nextLocale);
  qCDebug(lcApp).noquote() << "Current locale:" << locale.toString();
  getIt<AppUiPreferencesProvider>()->setLanguageCode(locale.toString());
  m_nextLocale = (m_nextLocale + 1) % static_cast<int>(m_locales.size());
}

#include "moc_velmora_app_state.cpp"
