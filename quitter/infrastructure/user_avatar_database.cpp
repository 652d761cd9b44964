#include "quitter/infrastructure/user_avatar_database.h"

#include <QtDebug>
#include <exception>

#include "common/infrastructure/disk/file_manager.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/quitter_infrastructure_log.h"

UserAvatarDatabase::UserAvatarDatabase(std::shared_ptr<PreferenceStore> store,
                                       std::shared_ptr<TimeProvider> clock,
                                       std::function<std::optional<QString>()> signedInAvatar,
                                       std::function<QString(const QString&)> avatarUrl,
                                       QObject* parent)
    : QObject(parent),
      m_store(std::move(store)),
      m_clock(std::move(clock)),
      m_signedInAvatar(std::move(signedInAvatar)),
      m_avatarUrl(std::move(avatarUrl)) {}

QCoro::Task<> UserAvatarDatabase::loadOfflineAvatarFile() {
  m_offlineAvatar.reset();
  if (const auto name = m_store->getString(kAvatarKey)) {
    try {
      // The name is joined to the permanent folder: one naming another folder is refused.
      FileManager fileManager;
      m_offlineAvatar = co_await fileManager.loadFileFromPermanentDirectory(*name);
    } catch (const InvalidFileName&) {
      qCWarning(lcQuitterInfrastructure) << "Stored avatar name refused";
    }
  }
  emit changed();
}

QCoro::Task<> UserAvatarDatabase::saveOfflineAvatar(QString sourcePath) {
  const QString name =
      QStringLiteral("avatar%1.jpg").arg(m_clock->now().toMSecsSinceEpoch());
  FileManager fileManager;
  m_offlineAvatar = co_await fileManager.copyFileToPermanentDirectory(sourcePath, name);
  co_await m_store->setString(kAvatarKey, name);
  emit changed();
}

void UserAvatarDatabase::removeOfflineAvatar() {
  m_offlineAvatar.reset();
  emit changed();
  const auto name = m_store->getString(kAvatarKey);
  if (!name) return;
  runDetached(m_store->remove(kAvatarKey), "Removing the avatar preference failed");
  runDetached(m_store->remove(kOldAvatarKey), "Removing the old avatar preference failed");
  runDetached(FileManager().removeFileFromPermanentDirectory(*name),
              "Removing the avatar file failed");
}

std::optional<QString> UserAvatarDatabase::onlineAvatarUrl() const {
  return m_signedInAvatar ? m_signedInAvatar() : std::nullopt;
}

UserAvatarDatabase::Image UserAvatarDatabase::getAvatarImageProvider(bool useOnlineAvatar) const {
  const Image fallback{Image::Source::asset, QString::fromLatin1(kDefaultAvatarAsset)};
  if (useOnlineAvatar) {
    const auto name = onlineAvatarUrl();
    if (!name || !m_avatarUrl) return fallback;
    return Image{Image::Source::network, m_avatarUrl(*name)};
  }
  if (!m_offlineAvatar) return fallback;
  return Image{Image::Source::file, *m_offlineAvatar};
}

#include "moc_user_avatar_database.cpp"
