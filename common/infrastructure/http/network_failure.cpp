#include "common/infrastructure/http/network_failure.h"

#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/transport_exception.h"

bool isNetworkFailure(const std::exception& error) {
  return dynamic_cast<const OfflineException*>(&error) != nullptr ||
         dynamic_cast<const TransportException*>(&error) != nullptr;
}
