#include "quitter/usecase/location/get_location_info_api_call.h"

#include <QJsonDocument>
#include <stdexcept>

#include "common/infrastructure/http/velmora_api_client.h"

GetLocationInfoApiCall::GetLocationInfoApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<LocationInfo> GetLocationInfoApiCall::call() {
  const QString body = co_await m_client->doGet(QStringLiteral("locationInfo"), {}, false);
  const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
  if (!document.isObject()) {
    throw std::invalid_argument("The location info reply is not a JSON object");
  }
  co_return LocationInfo::fromJson(document.object());
}
