#pragma once

#include <QString>
#include <QUrl>
#include <stdexcept>

// The HTTP transfer itself failed: the request could not be sent or its answer not read. Carries
// the request's address; its text is the reason followed by that address, so only a redacted
// copy may be logged.
class TransportException : public std::runtime_error {
 public:
  TransportException(const QString& reason, const QUrl& address)
      : std::runtime_error(
            (reason + ", uri=" + address.toString(QUrl::FullyEncoded)).toStdString()),
        m_reason(reason),
        m_address(address) {}
  const QString& reason() const { return m_reason; }
  const QUrl& address() const { return m_address; }

 private:
  QString m_reason;
  QUrl m_address;
};
