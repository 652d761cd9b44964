#include "quitter/velmora_app_state.h"

#include <QGuiApplication>
#include <QTimer>
#include <QtDebug>

#include "common/generated/app_localizations.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_availability_checker.h"
#include "quitter/infrastructure/app_run_tracker.h"

VelmoraAppState::VelmoraAppState(QObject* parent) : QObject(parent) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) didResume();
          });
  AppRunTracker().trackNewAppRun();
}

VelmoraAppState::~VelmoraAppState() = default;

void VelmoraAppState::didResume() {
  AppRunTracker().trackNewAppRun();
  runDetached(AppAvailabilityChecker().refreshCache(), "Refreshing the social apps failed");
}

void VelmoraAppState::startIterateThroughLocales() {
  m_locales = AppLocalizations::supportedLocales();
  m_nextLocale = 0;
  m_iterating = true;
  if (!m_localeTimer) {
    m_localeTimer = new QTimer(this);
    connect(m_localeTimer, &QTimer::timeout, this, &VelmoraAppState::nextLocale);
  }
  m_localeTimer->start(2000);
}

void VelmoraAppState::stopIterateThroughLocales() {
  m_iterating = false;
  if (m_localeTimer) m_localeTimer->stop();
}

void VelmoraAppState::nextLocale() {
  if (m_locales.isEmpty()) return;
  const Locale& locale = m_locales.at(m_nextLocale);
  qDebug().noquote() << "Current locale:" << locale.toString();
  getIt<AppUiPreferencesProvider>()->setLanguageCode(locale.toString());
  m_nextLocale = (m_nextLocale + 1) % static_cast<int>(m_locales.size());
}
