#include "quitter/usecase/location/stored_location_info_repository.h"

#include <QJsonDocument>
#include <stdexcept>

#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "quitter/usecase/location/get_location_info_api_call.h"

StoredLocationInfoRepository::StoredLocationInfoRepository(
    std::shared_ptr<PreferenceStore> preferences, std::shared_ptr<GetLocationInfoApiCall> apiCall)
    : m_preferences(std::move(preferences)), m_apiCall(std::move(apiCall)) {}

QCoro::Task<LocationInfo> StoredLocationInfoRepository::getLocationInfo() {
  return load(shared_from_this());
}

QCoro::Task<LocationInfo> StoredLocationInfoRepository::load(
    std::shared_ptr<StoredLocationInfoRepository> self) {
  if (self->m_cached) co_return LocationInfo(*self->m_cached);
  if (std::optional<LocationInfo> stored = self->stored()) {
    self->m_cached = stored;
    runDetached(fetch(self), QStringLiteral("Refreshing the location info failed"));
    co_return *std::move(stored);
  }
  co_return co_await fetch(self);
}

QCoro::Task<LocationInfo> StoredLocationInfoRepository::fetch(
    std::shared_ptr<StoredLocationInfoRepository> self) {
  LocationInfo info = co_await self->m_apiCall->call();
  self->m_cached = info;
  const QString json =
      QString::fromUtf8(QJsonDocument(info.toJson()).toJson(QJsonDocument::Compact));
  co_await self->m_preferences->setString(QString::fromLatin1(kKey), json);
  co_return info;
}

std::optional<LocationInfo> StoredLocationInfoRepository::stored() const {
  const std::optional<QString> text = m_preferences->getString(QString::fromLatin1(kKey));
  if (!text) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8());
  if (!document.isObject()) return std::nullopt;
  try {
    return LocationInfo::fromJson(document.object());
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}
