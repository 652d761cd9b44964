#pragma once

#include <QSslCertificate>
#include <QSslKey>
#include <QString>

// A throw-away self-signed certificate for one host name and its private key, made by the
// openssl tool for a TLS test server. A client trusts it only when told to.
struct TestCertificate {
  explicit TestCertificate(const QString& hostName);

  QSslCertificate certificate;
  QSslKey key;
};
