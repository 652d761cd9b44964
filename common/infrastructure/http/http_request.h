#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

// One HTTP request as it goes on the wire; "Host", "Connection", "User-Agent", "Accept-Encoding"
// and "Content-Length" are added when it is sent.
struct HttpRequest {
  QByteArray method;
  QUrl url;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
};
