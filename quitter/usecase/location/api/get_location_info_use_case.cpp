#include "quitter/usecase/location/api/get_location_info_use_case.h"

#include "quitter/usecase/location/api/location_info_repository.h"

GetLocationInfoUseCase::GetLocationInfoUseCase(std::shared_ptr<LocationInfoRepository> repository)
    : m_repository(std::move(repository)) {}

QCoro::Task<LocationInfo> GetLocationInfoUseCase::launch() {
  return m_repository->getLocationInfo();
}

std::optional<LocationInfo> GetLocationInfoUseCase::cachedLocationInfo() const {
  return m_repository->cachedLocationInfo();
}
