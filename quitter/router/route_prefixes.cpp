#include "quitter/router/route_prefixes.h"

QStringList routePrefixes(const QString& route) {
  const qsizetype queryStart = route.indexOf(u'?');
  const QString path = queryStart < 0 ? route : route.left(queryStart);
  const QString query = queryStart < 0 ? QString() : route.mid(queryStart);
  const QStringList segments = path.split(u'/', Qt::SkipEmptyParts);
  QStringList prefixes;
  for (qsizetype count = 1; count <= segments.size(); ++count) {
    prefixes.append("/" + segments.first(count).join(u'/'));
  }
  if (!prefixes.isEmpty()) prefixes.last() += query;
  return prefixes;
}
