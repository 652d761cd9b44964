#include "common/infrastructure/http/connectivity_checker.h"

#include "common/infrastructure/http/velmora_api_client.h"

QCoro::Task<bool> ConnectivityChecker::checkConnectivity() const {
  try {
    VelmoraApiClient client;
    co_await client.doGet("healthcheck", {}, false);
    co_return true;
  } catch (const std::exception&) {
    co_return false;
  }
}
