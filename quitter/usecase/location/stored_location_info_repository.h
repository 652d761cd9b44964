#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "quitter/usecase/location/api/location_info_repository.h"

class GetLocationInfoApiCall;
class PreferenceStore;

// The location record in memory for the process and in the preferences across runs. A stored
// record is answered at once and refreshed from the back end in the background, once per process;
// it never expires. Calls are not serialised: concurrent fetches each go out, the last reply wins.
// Make it with std::make_shared: background refreshes keep it alive.
class StoredLocationInfoRepository
    : public LocationInfoRepository,
      public std::enable_shared_from_this<StoredLocationInfoRepository> {
 public:
  static constexpr const char* kKey = "locationInfo";

  StoredLocationInfoRepository(std::shared_ptr<PreferenceStore> preferences,
                               std::shared_ptr<GetLocationInfoApiCall> apiCall);

  QCoro::Task<LocationInfo> getLocationInfo() override;
  std::optional<LocationInfo> cachedLocationInfo() const override { return m_cached; }

 private:
  static QCoro::Task<LocationInfo> load(std::shared_ptr<StoredLocationInfoRepository> self);
  static QCoro::Task<LocationInfo> fetch(std::shared_ptr<StoredLocationInfoRepository> self);
  // The stored record, or nothing when there is none or it cannot be read.
  std::optional<LocationInfo> stored() const;

  std::shared_ptr<PreferenceStore> m_preferences;
  std::shared_ptr<GetLocationInfoApiCall> m_apiCall;
  std::optional<LocationInfo> m_cached;
};
