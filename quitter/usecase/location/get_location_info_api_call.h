#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/location/api/location_info.h"

class VelmoraApiClient;

// Asks the back end where the request's network address is; no account needed.
class GetLocationInfoApiCall {
 public:
  explicit GetLocationInfoApiCall(std::shared_ptr<VelmoraApiClient> client);

  // Fails with the client's typed failures, or std::invalid_argument for a reply that is not a
  // JSON object with a country text.
  QCoro::Task<LocationInfo> call();

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
