/*
 * Keeps an avatar circle in step with the account and the avatar store. Both change signals lead
 * to one slot, which reads the current state of both afresh, so the order in which they fire does
 * not matter.
 */
#include "quitter/usecase/profile/ui/avatar/my_avatar_widget.h"

#include "platform/service_registry.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

namespace {
const QColor kMyAvatarBackground(205, 205, 205);
}  // namespace

MyAvatarWidget::MyAvatarWidget(double radius, QWidget* parent)
    : AvatarCircle(radius, kMyAvatarBackground, parent) {
  setObjectName("my_avatar");
  connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed, this,
          &MyAvatarWidget::follow);
  connect(getIt<UserAvatarDatabase>().get(), &UserAvatarDatabase::changed, this,
          &MyAvatarWidget::follow);
  // The signals report later changes only, so the first picture is set here.
  follow();
}

void MyAvatarWidget::follow() {
  const bool signedIn = getIt<CredentialsDatabase>()->credentials().has_value();
  const UserAvatarDatabase::Image image = getIt<UserAvatarDatabase>()->getAvatarImageProvider(signedIn);
  // The location is a path for a file and a URL for the network; the asset case needs none.
  switch (image.source) {
    case UserAvatarDatabase::Image::Source::asset:
      setDefaultPicture();
      return;
    case UserAvatarDatabase::Image::Source::file:
      setLocalPicture(image.location);
      return;
    case UserAvatarDatabase::Image::Source::network:
      setNetworkPicture(QUrl(image.location));
      return;
  }
}

#include "moc_my_avatar_widget.cpp"
