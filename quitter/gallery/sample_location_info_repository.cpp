#include "quitter/gallery/sample_location_info_repository.h"

QCoro::Task<LocationInfo> SampleLocationInfoRepository::getLocationInfo() { co_return sample(); }

std::optional<LocationInfo> SampleLocationInfoRepository::cachedLocationInfo() const {
  return sample();
}

LocationInfo SampleLocationInfoRepository::sample() {
  LocationInfo info;
  info.continent = QStringLiteral("Europe");
  info.country = QStringLiteral("NL");
  info.city = QStringLiteral("Amsterdam");
  info.currency = QStringLiteral("EUR");
  info.timezone = QStringLiteral("Europe/Amsterdam");
  return info;
}
