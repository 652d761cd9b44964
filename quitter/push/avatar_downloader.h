#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

// The pictures of other users that notifications carry, cached in the folder
// "notificationAvatar" of the app's temporary folder. A file, once there, is reused. The
// avatar's name comes from a push message: the cache file is named after its hash, never by
// the name itself.
class AvatarDownloader {
 public:
  // The largest picture taken.
  static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;
  static constexpr std::chrono::seconds kTimeout{30};

  using FolderSource = std::function<QCoro::Task<QString>()>;

  // `temporaryFolder` defaults to the app's temporary folder.
  explicit AvatarDownloader(FolderSource temporaryFolder = {});

  // The back end's picture of the avatar `file`, 256 pixels cut to a circle; none without a
  // file. A value that already is such an address counts by its file name.
  static std::optional<QUrl> circleCuttedUrl(const QString& baseAddress,
                                             const std::optional<QString>& file);
  // The cache file's name for an avatar file name.
  static QString cacheFileName(const QString& avatarFileName);

  // The cached file of `avatarFileName`, downloaded from `address` when not there yet. Throws
  // std::runtime_error("Download failed") for an answer other than 200, a picture above the cap,
  // an address that is not http(s) or a file that cannot be written.
  QCoro::Task<QString> downloadAvatar(QUrl address, QString avatarFileName) const;

 private:
  FolderSource m_temporaryFolder;
};
