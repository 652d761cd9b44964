#pragma once

#include "quitter/usecase/location/api/location_info_repository.h"

// The gallery's location: a fixed record, so no screen asks a back end that the gallery lacks.
class SampleLocationInfoRepository : public LocationInfoRepository {
 public:
  QCoro::Task<LocationInfo> getLocationInfo() override;
  std::optional<LocationInfo> cachedLocationInfo() const override;

  static LocationInfo sample();
};
