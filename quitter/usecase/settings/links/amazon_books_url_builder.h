#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

class AppLocalizations;
class DeviceLocale;
class LocationInfoRepository;

// The address of a search for books on quitting smoking in the Amazon store of the user's
// country: the country of the location record, else the device's locale, else the US store.
class AmazonBooksUrlBuilder {
 public:
  // In the order the stores are tried.
  enum class Store {
    italy,
    germany,
    france,
    spain,
    unitedStates,
    netherlands,
    poland,
    unitedKingdom,
    sweden
  };

  AmazonBooksUrlBuilder(std::shared_ptr<LocationInfoRepository> location,
                        std::shared_ptr<DeviceLocale> deviceLocale);

  // Never fails: a location that cannot be had falls back to the device's locale.
  QCoro::Task<QString> url(const AppLocalizations& texts) const;

  static Store storeForCountry(const std::optional<QString>& country);
  static Store storeForLocaleName(const QString& localeName);
  // The store's search address with `keywords` as the search words (encoded here).
  static QString address(Store store, const QString& keywords);

 private:
  std::shared_ptr<LocationInfoRepository> m_location;
  std::shared_ptr<DeviceLocale> m_deviceLocale;
};
