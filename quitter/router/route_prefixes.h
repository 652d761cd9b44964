#pragma once

#include <QString>
#include <QStringList>

// The routes that lead to `route` one path segment at a time, so that Back walks up the path:
// "/health/detail?id=7" gives "/health" and "/health/detail?id=7". The query belongs to the last
// segment whatever it holds (a "/" in a value never makes a segment). "/" gives none.
QStringList routePrefixes(const QString& route);
