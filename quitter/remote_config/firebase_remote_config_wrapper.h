#pragma once

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <memory>

class RemoteConfig;

// The app's remote switches and numbers: each key has a compiled-in default, which every getter
// answers until fetched values have been activated. One instance in the registry.
class FirebaseRemoteConfigWrapper {
 public:
  static constexpr const char* kAdsConsentDaysUntilShowForm = "ads_consent_days_until_show_form";
  static constexpr const char* kAdsDaysUntilFirstInterstitial = "ads_days_until_first_interstitial";
  static constexpr const char* kAdsInterstitialCapMinutes = "ads_interstitial_cap_minutes";
  static constexpr const char* kAdsInterstitialExpirationMinutes =
      "ads_interstitial_expiration_minutes";
  static constexpr const char* kOnboardingShowSignUp = "onboarding_show_signup";
  static constexpr const char* kOnboardingShowMonthMaths = "onboarding_show_month_maths";
  static constexpr const char* kAmplitudeTrackingEnabled = "amplitude_tracking_enabled";
  static constexpr const char* kAmazonBooksEnabled = "amazon_books_enabled";
  static constexpr const char* kStravaClubLinkEnabled = "strava_club_link_enabled";
  static constexpr const char* kLiveSessionsEnabled = "live_sessions_enabled";
  static constexpr const char* kQuitlinesSsbEnabled = "quitlines_ssb_enabled";
  static constexpr const char* kQuitlinesSsbOnboarding = "quitlines_ssb_onboarding";

  explicit FirebaseRemoteConfigWrapper(std::shared_ptr<RemoteConfig> remoteConfig);

  // Every key with its compiled-in default.
  static QJsonObject defaults();

  // Installs the defaults, then fetches and activates; falls back to activating what an earlier
  // run fetched. Never fails: each failure is a crash-report log line, the last also a record.
  QCoro::Task<> init();
  // Fetches new values without activating them: they become active at the next `init()`.
  QCoro::Task<> update();

  int getDaysUntilShowConsentForm() const;
  int getDaysUntilFirstInterstitialAd() const;
  int getInterstitialCapMinutes() const;
  int getInterstitialExpirationMinutes() const;
  bool getOnboardingShowSignUp() const;
  bool getOnboardingShowMonthMaths() const;
  bool getAmplitudeTrackingEnabled() const;
  bool getAmazonBooksEnabled() const;
  bool getStravaClubLinkEnabled() const;
  bool getLiveSessionsEnabled() const;
  bool getQuitlinesSsbEnabled() const;
  bool getQuitlinesSsbOnOnboarding() const;

 private:
  int getInt(const char* key) const;
  bool getBool(const char* key) const;

  std::shared_ptr<RemoteConfig> m_remoteConfig;
};
