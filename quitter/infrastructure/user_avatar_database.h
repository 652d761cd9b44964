#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class PreferenceStore;
class TimeProvider;

// The user's own avatar as a local file (kept in the permanent folder, named under the
// preference "avatar") and the picture the avatar widgets show. Tells its listeners of every
// change.
class UserAvatarDatabase : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* kAvatarKey = "avatar";
  static constexpr const char* kOldAvatarKey = "woav";
  static constexpr const char* kDefaultAvatarAsset = ":/packages/common/assets/chat/avatar.png";

  // Where an avatar picture comes from.
  struct Image {
    enum class Source { asset, file, network };
    Source source;
    QString location;  // a resource path, a file path or an address
    bool operator==(const Image&) const = default;
  };

  // `signedInAvatar` gives the signed-in account's avatar file name (none when signed out or
  // without one); `avatarUrl` turns such a name into the picture's address.
  UserAvatarDatabase(std::shared_ptr<PreferenceStore> store, std::shared_ptr<TimeProvider> clock,
                     std::function<std::optional<QString>()> signedInAvatar,
                     std::function<QString(const QString&)> avatarUrl, QObject* parent = nullptr);

  QCoro::Task<> loadOfflineAvatarFile();
  // Copies the picture into the permanent folder as "avatar<ms since epoch>.jpg" and keeps it.
  QCoro::Task<> saveOfflineAvatar(QString sourcePath);
  // Forgets the picture at once; the preferences and the file go without being awaited.
  void removeOfflineAvatar();

  // The offline picture's path, or none.
  const std::optional<QString>& offlineAvatarFile() const { return m_offlineAvatar; }
  std::optional<QString> onlineAvatarUrl() const;
  // Online: the account's picture from the back end, else the default. Offline: the kept
  // picture, else the default.
  Image getAvatarImageProvider(bool useOnlineAvatar) const;

 signals:
  void changed();

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<TimeProvider> m_clock;
  std::function<std::optional<QString>()> m_signedInAvatar;
  std::function<QString(const QString&)> m_avatarUrl;
  std::optional<QString> m_offlineAvatar;
};
