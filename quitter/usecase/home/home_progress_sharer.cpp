#include "quitter/usecase/home/home_progress_sharer.h"

#include <QPixmap>

#include "common/infrastructure/disk/disk_space_checker.h"
#include "common/widget/dialogs/disk_space_check.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "quitter/usecase/home/shared_progress_widget.h"

HomeProgressSharer::HomeProgressSharer(QWidget* context) : m_context(context) {}

QCoro::Task<> HomeProgressSharer::share(Quitter quitter, QuitStats stats, QString text) {
  try {
    co_await checkDiskSpaceOrShowError(m_context);
  } catch (const InsufficientDiskSpace&) {
    co_return;
  }
  if (!m_context) co_return;
  // Every picture is ready before the image is drawn.
  co_await VelmoraLogoSharedImageWidgetOverWhite::init();
  if (!m_context) co_return;
  // The kept picture or the default one: the image never waits on the network.
  const UserAvatarDatabase::Image avatar = getIt<UserAvatarDatabase>()->getAvatarImageProvider(false);
  QPixmap picture(avatar.source == UserAvatarDatabase::Image::Source::network
                      ? QString::fromLatin1(UserAvatarDatabase::kDefaultAvatarAsset)
                      : avatar.location);
  m_sharer.share(
      m_context,
      [quitter, stats, picture] {
        return std::make_unique<SharedProgressWidget>(quitter, stats, picture);
      },
      text);
}
