#include "common/navigation/route_uri_parser.h"

#include <QUrl>

namespace {
QString decodedComponent(QString text) {
  text.replace('+', ' ');
  return QUrl::fromPercentEncoding(text.toUtf8());
}
}  // namespace

std::optional<QString> RouteUriParser::parse(const QString& uri, const QString& key) const {
  const QUrl url(uri);
  if (!url.hasQuery()) return std::nullopt;
  std::optional<QString> found;
  const QStringList pairs = url.query(QUrl::FullyEncoded).split('&');
  for (const QString& pair : pairs) {
    if (pair.isEmpty()) continue;
    const qsizetype equals = pair.indexOf('=');
    if (equals == 0) continue;
    const QString name = decodedComponent(equals < 0 ? pair : pair.left(equals));
    if (name != key) continue;
    found = equals < 0 ? QString() : decodedComponent(pair.mid(equals + 1));
  }
  return found;
}
