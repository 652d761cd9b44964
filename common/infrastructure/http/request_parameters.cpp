#include "common/infrastructure/http/request_parameters.h"

#include <QUrl>

namespace {
// '*' stays readable: it is safe in a query and marks masked values in logs.
QByteArray escape(const QString& text) { return QUrl::toPercentEncoding(text, "*"); }

QString unescape(QByteArray text) { return QUrl::fromPercentEncoding(text.replace('+', ' ')); }
}  // namespace

RequestParameters::RequestParameters(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) set(key, value);
}

void RequestParameters::set(const QString& key, const QString& value) {
  for (auto& entry : m_entries) {
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  }
  m_entries.append({key, value});
}

std::optional<QString> RequestParameters::value(const QString& key) const {
  for (const auto& entry : m_entries) {
    if (entry.first == key) return entry.second;
  }
  return std::nullopt;
}

QByteArray RequestParameters::toEncoded() const {
  QByteArray encoded;
  for (const auto& [key, value] : m_entries) {
    if (!encoded.isEmpty()) encoded += '&';
    encoded += escape(key) + '=' + escape(value);
  }
  return encoded;
}

RequestParameters RequestParameters::fromEncoded(const QByteArray& encoded) {
  RequestParameters parameters;
  for (const QByteArray& pair : encoded.split('&')) {
    if (pair.isEmpty()) continue;
    const qsizetype equals = pair.indexOf('=');
    if (equals < 0) {
      parameters.set(unescape(pair), QString());
    } else {
      parameters.set(unescape(pair.left(equals)), unescape(pair.mid(equals + 1)));
    }
  }
  return parameters;
}
