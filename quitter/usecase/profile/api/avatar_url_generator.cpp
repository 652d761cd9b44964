#include "quitter/usecase/profile/api/avatar_url_generator.h"

#include <QUrlQuery>

#include "common/infrastructure/http/velmora_api_client.h"

AvatarUrlGenerator::AvatarUrlGenerator()
    : AvatarUrlGenerator(VelmoraApiClient::Settings::fromEnvironment().baseAddress) {}

AvatarUrlGenerator::AvatarUrlGenerator(QString apiBase) : m_apiBase(std::move(apiBase)) {}

QString AvatarUrlGenerator::clean(const QString& file) const {
  if (!file.contains(m_apiBase)) return file;
  // The query item, not the text after the last "=": a small-size address ends in
  // "&shape=scale", and a name may hold "=" or "&" itself.
  const QUrlQuery query(QUrl(file).query(QUrl::FullyEncoded));
  if (!query.hasQueryItem("file")) return file;
  return query.queryItemValue("file", QUrl::FullyDecoded);
}

std::optional<QUrl> AvatarUrlGenerator::address(const std::optional<QString>& file,
                                                const std::optional<QString>& shape) const {
  if (!file) return std::nullopt;
  QUrl url(m_apiBase + "/users/picture");
  QUrlQuery query;
  // Encoded here, so that "&", "#" or "+" in a name stay inside "file".
  query.addQueryItem("file", QString::fromUtf8(QUrl::toPercentEncoding(clean(*file))));
  if (shape) {
    query.addQueryItem("size", "256");
    query.addQueryItem("shape", *shape);
  }
  url.setQuery(query);
  return url;
}

std::optional<QUrl> AvatarUrlGenerator::fullSizeUrl(const std::optional<QString>& file) const {
  return address(file, std::nullopt);
}

std::optional<QUrl> AvatarUrlGenerator::smallSizeUrl(const std::optional<QString>& file) const {
  return address(file, QStringLiteral("scale"));
}

std::optional<QUrl> AvatarUrlGenerator::circleCuttedUrl(const std::optional<QString>& file) const {
  return address(file, QStringLiteral("circle"));
}
