#include "testing/test_certificate.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

QByteArray readTestCertificateFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("openssl wrote no " + path.toStdString());
  return file.readAll();
}

}  // namespace

TestCertificate::TestCertificate(const QString& hostName) {
  const QTemporaryDir folder;
  const QString keyPath = folder.filePath("key.pem");
  const QString certificatePath = folder.filePath("certificate.pem");
  const QString altName =
      (QHostAddress(hostName).isNull() ? QStringLiteral("DNS:") : QStringLiteral("IP:")) + hostName;
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt",
                            "ec_paramgen_curve:prime256v1", "-nodes", "-days", "2", "-subj",
                            "/CN=" + hostName, "-addext", "subjectAltName=" + altName, "-keyout",
                            keyPath, "-out", certificatePath});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
    throw std::runtime_error("openssl failed: " + openssl.readAllStandardError().toStdString());
  }
  certificate = QSslCertificate(readTestCertificateFile(certificatePath), QSsl::Pem);
  key = QSslKey(readTestCertificateFile(keyPath), QSsl::Ec, QSsl::Pem);
}
