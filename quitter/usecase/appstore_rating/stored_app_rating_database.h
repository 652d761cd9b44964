#pragma once

#include <memory>

#include "quitter/usecase/appstore_rating/api/app_rating_database.h"

class PreferenceStore;

// The eligibility kept in the preference "user_eligible_to_rate_key" (absent: eligible); one
// instance holds it for the process.
class StoredAppRatingDatabase : public AppRatingDatabase {
 public:
  static constexpr const char* kKey = "user_eligible_to_rate_key";

  explicit StoredAppRatingDatabase(std::shared_ptr<PreferenceStore> store);

  QCoro::Task<> load();
  bool isUserEligibleToRateTheApp() const override { return m_eligible; }
  QCoro::Task<> setUserNotEligibleToRateTheApp() override;

 private:
  std::shared_ptr<PreferenceStore> m_store;
  bool m_eligible = true;
};
