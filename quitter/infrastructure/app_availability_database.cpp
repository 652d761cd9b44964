#include "quitter/infrastructure/app_availability_database.h"

#include <QtDebug>
#include <exception>

#include "platform/detached_task.h"
#include "platform/method_channel.h"
#include "platform/preference_store.h"
#include "quitter/infrastructure/quitter_infrastructure_log.h"

namespace {

struct AppInfo {
  const char* key;
  const char* method;
  const char* name;
};

constexpr AppInfo kInfo[] = {
    {AppAvailabilityDatabase::kXKey, "isXAppInstalled", "X"},
    {AppAvailabilityDatabase::kInstagramKey, "isInstagramAppInstalled", "Instagram"},
    {AppAvailabilityDatabase::kFacebookKey, "isFacebookAppInstalled", "Facebook"},
    {AppAvailabilityDatabase::kTikTokKey, "isTikTokAppInstalled", "TikTok"},
};

}  // namespace

AppAvailabilityDatabase::AppAvailabilityDatabase(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

void AppAvailabilityDatabase::loadIfNeeded() {
  if (m_loaded) return;
  m_loaded = true;
  for (int i = 0; i < kApps; ++i) m_installed[i] = m_store->getBool(kInfo[i].key).value_or(false);
}

QCoro::Task<> AppAvailabilityDatabase::initialize() {
  loadIfNeeded();
  co_await refreshFromHost(Failures::printed);
}

QCoro::Task<> AppAvailabilityDatabase::refreshFromHost(Failures failures) {
  // All four questions are out before the first answer is awaited.
  QCoro::Task<> x = askHost(App::x, failures);
  QCoro::Task<> instagram = askHost(App::instagram, failures);
  QCoro::Task<> facebook = askHost(App::facebook, failures);
  QCoro::Task<> tiktok = askHost(App::tiktok, failures);
  co_await std::move(x);
  co_await std::move(instagram);
  co_await std::move(facebook);
  co_await std::move(tiktok);
}

QCoro::Task<> AppAvailabilityDatabase::askHost(App app, Failures failures) {
  const AppInfo& info = kInfo[static_cast<int>(app)];
  bool installed = false;
  try {
    MethodChannel methodChannel(kChannel);
    const QVariant answer =
        co_await methodChannel.invokeMethod(QString::fromLatin1(info.method));
    installed = answer.toBool();
  } catch (const std::exception& e) {
    if (failures == Failures::printed) {
      qCDebug(lcQuitterInfrastructure).noquote()
          << QStringLiteral("Error checking %1 app installation during initialization: ")
                     .arg(QString::fromLatin1(info.name)) +
                 QString::fromUtf8(e.what());
    }
    co_return;
  }
  save(app, installed);
}

bool AppAvailabilityDatabase::get(App app) {
  loadIfNeeded();
  return m_installed[static_cast<int>(app)];
}

void AppAvailabilityDatabase::save(App app, bool installed) {
  m_installed[static_cast<int>(app)] = installed;
  runDetached(m_store->setBool(kInfo[static_cast<int>(app)].key, installed),
              "Storing a social app's availability failed");
}

bool AppAvailabilityDatabase::getXAppInstalled() { return get(App::x); }
bool AppAvailabilityDatabase::getInstagramAppInstalled() { return get(App::instagram); }
bool AppAvailabilityDatabase::getFacebookAppInstalled() { return get(App::facebook); }
bool AppAvailabilityDatabase::getTikTokAppInstalled() { return get(App::tiktok); }

void AppAvailabilityDatabase::saveXAppInstalled(bool installed) { save(App::x, installed); }
void AppAvailabilityDatabase::saveInstagramAppInstalled(bool installed) {
  save(App::instagram, installed);
}
void AppAvailabilityDatabase::saveFacebookAppInstalled(bool installed) {
  save(App::facebook, installed);
}
void AppAvailabilityDatabase::saveTikTokAppInstalled(bool installed) {
  save(App::tiktok, installed);
}
