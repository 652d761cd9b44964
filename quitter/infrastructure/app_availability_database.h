#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class PreferenceStore;

// Whether the social apps the share buttons need are installed. Asking the host is
// asynchronous while the buttons are built at once, so the answers are kept: in memory for this
// run and in the preferences for the next one (absent counts as not installed).
class AppAvailabilityDatabase {
 public:
  static constexpr const char* kChannel = "com.velmora/app_availability";
  static constexpr const char* kXKey = "app_availability_x_installed";
  static constexpr const char* kInstagramKey = "app_availability_instagram_installed";
  static constexpr const char* kFacebookKey = "app_availability_facebook_installed";
  static constexpr const char* kTikTokKey = "app_availability_tiktok_installed";

  explicit AppAvailabilityDatabase(std::shared_ptr<PreferenceStore> store);

  // Loads the kept answers, then asks the host (failures printed).
  QCoro::Task<> initialize();
  // Asks the host about the four apps at once and keeps each answer; a failed question leaves
  // its answer as it was.
  enum class Failures { printed, ignored };
  QCoro::Task<> refreshFromHost(Failures failures);

  bool getXAppInstalled();
  bool getInstagramAppInstalled();
  bool getFacebookAppInstalled();
  bool getTikTokAppInstalled();

  // The memory value at once; the preference write is not awaited.
  void saveXAppInstalled(bool installed);
  void saveInstagramAppInstalled(bool installed);
  void saveFacebookAppInstalled(bool installed);
  void saveTikTokAppInstalled(bool installed);

 private:
  enum class App { x, instagram, facebook, tiktok };
  static constexpr int kApps = 4;

  void loadIfNeeded();
  bool get(App app);
  void save(App app, bool installed);
  QCoro::Task<> askHost(App app, Failures failures);

  std::shared_ptr<PreferenceStore> m_store;
  bool m_loaded = false;
  bool m_installed[kApps] = {false, false, false, false};
};
