#include "quitter/usecase/moderation/user_circle_avatar.h"

#include <QUrlQuery>

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/service_registry.h"
#include "quitter/usecase/moderation/moderation_static_files.h"

UserCircleAvatar::UserCircleAvatar(double diameter, const std::optional<QString>& avatar,
                                   QWidget* parent)
    : CirclePicture(diameter,
                    pictureUrl(ServiceRegistry::instance().isRegistered<VelmoraApiClient>()
                                   ? getIt<VelmoraApiClient>()->settings().baseAddress
                                   : VelmoraApiClient::Settings::fromEnvironment().baseAddress,
                               avatar),
                    {}, parent) {
  setObjectName("user_circle_avatar");
}

QUrl UserCircleAvatar::pictureUrl(const QString& baseAddress,
                                  const std::optional<QString>& avatar) {
  if (!avatar || avatar->isEmpty()) return ModerationStaticFiles::url("/avatar/emptyavatar.png");
  QUrl address(baseAddress + "/users/picture");
  QUrlQuery query;
  query.addQueryItem("file", QString::fromUtf8(QUrl::toPercentEncoding(*avatar)));
  query.addQueryItem("size", "256");
  address.setQuery(query);
  return address;
}

#include "moc_user_circle_avatar.cpp"
