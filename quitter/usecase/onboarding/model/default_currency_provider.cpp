#include "quitter/usecase/onboarding/model/default_currency_provider.h"

#include <exception>

#include "platform/service_registry.h"
#include "quitter/usecase/location/api/get_location_info_use_case.h"

QCoro::Task<std::optional<QString>> DefaultCurrencyProvider::getCurrencyCode() const {
  try {
    const LocationInfo info = co_await getIt<GetLocationInfoUseCase>()->launch();
    co_return info.currency;
  } catch (const std::exception&) {
    // Offline or not answered: the price page simply starts without a currency.
    co_return std::nullopt;
  }
}
