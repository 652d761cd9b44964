#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// An HTTP answer as read from the connection: status, header fields in arrival order, body.
struct HttpResponse {
  int status = 0;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  // The first field of that name (case-insensitive), empty when there is none.
  QByteArray header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
      if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
  }
};
