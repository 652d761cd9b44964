#include "quitter/gallery/sample_app.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLayout>

#include "common/infrastructure/permissions/notification_permission_database.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/feature_registrations.h"
#include "quitter/gallery/sample_location_info_repository.h"
#include "quitter/setup_dependencies.h"
#include "quitter/submain.h"
#include "quitter/velmora_app.h"

SampleApp::SampleApp(Data data, QString home) : m_homeBefore(qgetenv("VELMORA_HOME")) {
  QDir().mkpath(home);
  qputenv("VELMORA_HOME", home.toUtf8());
  forgetProductionGetIt();
  setCurrentQuitter(std::nullopt);
  storeData(data, PreferenceStore::defaultPath());
  ServiceRegistry::instance().registerLazySingleton<LocationInfoRepository>(
      [] { return std::make_shared<SampleLocationInfoRepository>(); });
  bool started = false;
  auto start = [&]() -> QCoro::Task<> {
    try {
      m_app = co_await submain(std::make_shared<Scheduler>());
    } catch (const std::exception& e) {
      qWarning("The sample app did not start: %s", e.what());
    }
    started = true;
  };
  runDetached(start(), "Sample app start");
  while (!started) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (!m_app) return;
  m_app->setAttribute(Qt::WA_DontShowOnScreen);
  m_app->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  m_app->show();
  settle();
}

SampleApp::~SampleApp() {
  m_app.reset();
  forgetProductionGetIt();
  setCurrentQuitter(std::nullopt);
  qputenv("VELMORA_HOME", m_homeBefore);
}

void SampleApp::storeData(Data data, const QString& path) {
  PreferenceStore store(path);
  bool stored = data != Data::quitDataTenDaysOld;
  // Someone who finished the onboarding today and skipped its notification page: the home
  // does not offer that page again.
  auto store10Days = [&]() -> QCoro::Task<> {
    co_await store.setString("quitter", quitDataDaysOld(10));
    co_await store.setString(
        NotificationPermissionDatabase::kSkippedDateKey,
        QDateTime::currentDateTime().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "000");
    stored = true;
  };
  if (!stored) runDetached(store10Days(), "Sample quit data");
  while (!stored) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QString SampleApp::quitDataDaysOld(int days) {
  const QDateTime quitDate = QDateTime::currentDateTimeUtc().addDays(-days).addSecs(-3 * 3600);
  return QStringLiteral(R"({"quitDate":"%1","cigarettesPerPack":20,"cigarettesPerDay":20,)"
                        R"("packPrice":5.0,"currency":null})")
      .arg(quitDate.toString(Qt::ISODateWithMs));
}

void SampleApp::settle() {
  for (int i = 0; i < 4; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void SampleApp::finishAnimations(QWidget* root) {
  for (QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>()) {
    // A group runs its members; an endless one has no end to run to.
    if (animation->group() || animation->state() != QAbstractAnimation::Running ||
        animation->totalDuration() < 0) {
      continue;
    }
    animation->setCurrentTime(animation->totalDuration());
  }
  settle();
}

std::map<SampleApp::Data, std::vector<ScreenRegistration>> SampleApp::openableScreens() {
  std::map<Data, std::vector<ScreenRegistration>> byData;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      if (screen.gallerySample || screen.creator) byData[screen.galleryData].push_back(screen);
    }
  }
  return byData;
}
