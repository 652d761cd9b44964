#pragma once

#include <QCoro/QCoroTask>
#include <optional>

#include "quitter/usecase/location/api/location_info.h"

// The user's location record as the back end reported it, kept after the first answer. The
// registry holds the one process-wide instance.
class LocationInfoRepository {
 public:
  virtual ~LocationInfoRepository() = default;

  // From memory, else the preferences (refreshed in the background), else the back end. Fails
  // with the back-end client's typed failures, or std::invalid_argument for a reply without a
  // country, when there is no kept record.
  virtual QCoro::Task<LocationInfo> getLocationInfo() = 0;
  // The record read or received in this process, without any I/O.
  virtual std::optional<LocationInfo> cachedLocationInfo() const = 0;
};
