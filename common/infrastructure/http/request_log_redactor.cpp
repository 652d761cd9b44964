#include "common/infrastructure/http/request_log_redactor.h"

#include <QUrl>

#include "common/infrastructure/http/transport_exception.h"

QString RequestLogRedactor::error(const std::exception& failure) const {
  if (const auto* transport = dynamic_cast<const TransportException*>(&failure)) {
    return QString::fromUtf8(
        TransportException(transport->reason(), uri(transport->address())).what());
  }
  return QString::fromUtf8(failure.what());
}

QUrl RequestLogRedactor::uri(const QUrl& address) const {
  if (!address.hasQuery()) return address;
  QUrl masked = address;
  const auto query = RequestParameters::fromEncoded(address.query(QUrl::FullyEncoded).toUtf8());
  masked.setQuery(QString::fromLatin1(params(query).toEncoded()), QUrl::StrictMode);
  return masked;
}

RequestParameters RequestLogRedactor::params(const RequestParameters& parameters) const {
  RequestParameters masked;
  for (const auto& [key, value] : parameters.entries()) {
    masked.set(key, isSecret(key) ? QString::fromLatin1(kMask) : value);
  }
  return masked;
}

bool RequestLogRedactor::isSecret(const QString& key) {
  const QString lower = key.toLower();
  if (lower == "code") return true;
  for (const char* word : {"password", "token", "jwt", "registrationid"}) {
    if (lower.contains(QLatin1String(word))) return true;
  }
  return false;
}
