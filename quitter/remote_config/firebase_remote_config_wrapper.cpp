#include "quitter/remote_config/firebase_remote_config_wrapper.h"

#include <QJsonValue>
#include <exception>

#include "platform/remote_config.h"
#include "quitter/crash_reporting/crashlytics_manager.h"

FirebaseRemoteConfigWrapper::FirebaseRemoteConfigWrapper(std::shared_ptr<RemoteConfig> remoteConfig)
    : m_remoteConfig(std::move(remoteConfig)) {}

QJsonObject FirebaseRemoteConfigWrapper::defaults() {
  return {
      {kAdsConsentDaysUntilShowForm, 2},  {kAdsDaysUntilFirstInterstitial, 2},
      {kAdsInterstitialCapMinutes, 240},  {kAdsInterstitialExpirationMinutes, 50},
      {kOnboardingShowSignUp, false},     {kOnboardingShowMonthMaths, true},
      {kAmplitudeTrackingEnabled, false}, {kAmazonBooksEnabled, false},
      {kStravaClubLinkEnabled, false},    {kLiveSessionsEnabled, false},
      {kQuitlinesSsbEnabled, true},       {kQuitlinesSsbOnboarding, false},
  };
}

QCoro::Task<> FirebaseRemoteConfigWrapper::init() {
  const CrashlyticsManager crashlytics;
  try {
    co_await m_remoteConfig->setDefaults(defaults());
    co_await m_remoteConfig->fetchAndActivate();
    crashlytics.log("FirebaseRemoteConfig.fetchAndActivate() executed successfully");
    co_return;
  } catch (const std::exception&) {
    crashlytics.log("Error running FirebaseRemoteConfig.fetchAndActivate()");
  }
  try {
    co_await m_remoteConfig->fetch();
    crashlytics.log("FirebaseRemoteConfig.fetch() executed successfully");
    co_await m_remoteConfig->activate();
    crashlytics.log("FirebaseRemoteConfig.activate() executed successfully");
    co_return;
  } catch (const std::exception&) {
    crashlytics.log("Error running FirebaseRemoteConfig.fetch() + FirebaseRemoteConfig.activate()");
  }
  try {
    co_await m_remoteConfig->activate();
    crashlytics.log("FirebaseRemoteConfig.activate() executed successfully");
  } catch (const std::exception& e) {
    crashlytics.recordError(QString::fromUtf8(e.what()),
                            "Error running FirebaseRemoteConfig.activate()");
    crashlytics.log("Error running FirebaseRemoteConfig.activate()");
  }
}

QCoro::Task<> FirebaseRemoteConfigWrapper::update() { co_await m_remoteConfig->fetch(); }

// A value the getter cannot read as its type answers the compiled-in default.
int FirebaseRemoteConfigWrapper::getInt(const char* key) const {
  const QJsonValue value = m_remoteConfig->value(key);
  if (value.isDouble()) return value.toInt(defaults().value(key).toInt());
  if (value.isString()) {
    bool ok = false;
    const int parsed = value.toString().trimmed().toInt(&ok);
    if (ok) return parsed;
  }
  return defaults().value(key).toInt();
}

bool FirebaseRemoteConfigWrapper::getBool(const char* key) const {
  const QJsonValue value = m_remoteConfig->value(key);
  if (value.isBool()) return value.toBool();
  if (value.isDouble()) return value.toDouble() != 0;
  if (value.isString()) {
    const QString text = value.toString().trimmed().toLower();
    if (text == "true" || text == "1" || text == "yes" || text == "on") return true;
    if (text == "false" || text == "0" || text == "no" || text == "off") return false;
  }
  return defaults().value(key).toBool();
}

int FirebaseRemoteConfigWrapper::getDaysUntilShowConsentForm() const {
  return getInt(kAdsConsentDaysUntilShowForm);
}
int FirebaseRemoteConfigWrapper::getDaysUntilFirstInterstitialAd() const {
  return getInt(kAdsDaysUntilFirstInterstitial);
}
int FirebaseRemoteConfigWrapper::getInterstitialCapMinutes() const {
  return getInt(kAdsInterstitialCapMinutes);
}
int FirebaseRemoteConfigWrapper::getInterstitialExpirationMinutes() const {
  return getInt(kAdsInterstitialExpirationMinutes);
}
bool FirebaseRemoteConfigWrapper::getOnboardingShowSignUp() const {
  return getBool(kOnboardingShowSignUp);
}
bool FirebaseRemoteConfigWrapper::getOnboardingShowMonthMaths() const {
  return getBool(kOnboardingShowMonthMaths);
}
bool FirebaseRemoteConfigWrapper::getAmplitudeTrackingEnabled() const {
  return getBool(kAmplitudeTrackingEnabled);
}
bool FirebaseRemoteConfigWrapper::getAmazonBooksEnabled() const {
  return getBool(kAmazonBooksEnabled);
}
bool FirebaseRemoteConfigWrapper::getStravaClubLinkEnabled() const {
  return getBool(kStravaClubLinkEnabled);
}
bool FirebaseRemoteConfigWrapper::getLiveSessionsEnabled() const {
  return getBool(kLiveSessionsEnabled);
}
bool FirebaseRemoteConfigWrapper::getQuitlinesSsbEnabled() const {
  return getBool(kQuitlinesSsbEnabled);
}
bool FirebaseRemoteConfigWrapper::getQuitlinesSsbOnOnboarding() const {
  return getBool(kQuitlinesSsbOnboarding);
}
