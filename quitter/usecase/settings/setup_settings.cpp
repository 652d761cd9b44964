#include "quitter/usecase/settings/setup_settings.h"

#include "platform/device_locale.h"
#include "platform/service_registry.h"
#include "quitter/usecase/location/api/location_info_repository.h"
#include "quitter/usecase/settings/companions/widget_picker_tracker.h"
#include "quitter/usecase/settings/links/amazon_books_url_builder.h"

void setupSettings() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerFactory<WidgetPickerTracker>([] { return std::make_shared<WidgetPickerTracker>(); });
  registry.registerFactory<AmazonBooksUrlBuilder>([] {
    return std::make_shared<AmazonBooksUrlBuilder>(getIt<LocationInfoRepository>(),
                                                   getIt<DeviceLocale>());
  });
}
