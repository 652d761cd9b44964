#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "quitter/usecase/location/api/location_info.h"

class LocationInfoRepository;

// The location record for screens and other features: get it from the registry.
class GetLocationInfoUseCase {
 public:
  explicit GetLocationInfoUseCase(std::shared_ptr<LocationInfoRepository> repository);

  QCoro::Task<LocationInfo> launch();
  std::optional<LocationInfo> cachedLocationInfo() const;

 private:
  std::shared_ptr<LocationInfoRepository> m_repository;
};
