#include "quitter/push/avatar_downloader.h"

#include <QCoro/QCoroNetworkReply>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QUrlQuery>
#include <stdexcept>

#include "common/infrastructure/disk/file_manager.h"

namespace {

QCoro::Task<QString> appTemporaryFolder() {
  FileManager::initAppTemporaryDirectory();
  co_return co_await FileManager().appTemporaryPath();
}

[[noreturn]] void failAvatarDownload() { throw std::runtime_error("Download failed"); }

}  // namespace

AvatarDownloader::AvatarDownloader(FolderSource temporaryFolder)
    : m_temporaryFolder(temporaryFolder ? std::move(temporaryFolder)
                                        : FolderSource(&appTemporaryFolder)) {}

std::optional<QUrl> AvatarDownloader::circleCuttedUrl(const QString& baseAddress,
                                                      const std::optional<QString>& file) {
  if (!file || file->isEmpty()) return std::nullopt;
  QString name = *file;
  const QUrl given(name);
  if (given.scheme().startsWith("http")) {
    name = QUrlQuery(given).queryItemValue("file", QUrl::FullyDecoded);
    if (name.isEmpty()) return std::nullopt;
  }
  QUrl address(baseAddress + "/users/picture");
  QUrlQuery query;
  query.addQueryItem("file", QString::fromUtf8(QUrl::toPercentEncoding(name)));
  query.addQueryItem("size", "256");
  query.addQueryItem("shape", "circle");
  address.setQuery(query);
  return address;
}

QString AvatarDownloader::cacheFileName(const QString& avatarFileName) {
  return QString::fromLatin1(
      QCryptographicHash::hash(avatarFileName.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QCoro::Task<QString> AvatarDownloader::downloadAvatar(QUrl address, QString avatarFileName) const {
  const QString folder = co_await m_temporaryFolder() + "/notificationAvatar";
  const QString path = folder + "/" + cacheFileName(avatarFileName);
  if (QFileInfo(path).isFile()) co_return path;
  if (address.scheme() != "https" && address.scheme() != "http") failAvatarDownload();

  QNetworkAccessManager network;
  QNetworkRequest request(address);
  request.setTransferTimeout(static_cast<int>(std::chrono::milliseconds(kTimeout).count()));
  QNetworkReply* reply = network.get(request);
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
    if (received > kMaxBytes || total > kMaxBytes) reply->abort();
  });
  co_await reply;
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() != QNetworkReply::NoError || status != 200) failAvatarDownload();
  const QByteArray bytes = reply->read(kMaxBytes + 1);
  if (bytes.size() > kMaxBytes) failAvatarDownload();

  // Written whole under its final name, so a second download at the same moment finds a whole file.
  if (!QDir().mkpath(folder)) failAvatarDownload();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    failAvatarDownload();
  }
  co_return path;
}
