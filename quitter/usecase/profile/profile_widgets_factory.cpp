/*
 * Builds the profile widgets that other screens obtain through the two factory interfaces, so
 * those screens need not include the widget classes themselves.
 */
#include "quitter/usecase/profile/profile_widgets_factory.h"

#include "platform/service_registry.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/profile/ui/avatar/avatar_app_bar_widget.h"
#include "quitter/usecase/profile/ui/public_profile/external_sections_appbar_bottom.h"

QWidget* ProfileWidgetsFactory::createAvatarAppBarWidget(QWidget* parent, ComingFrom comingFrom,
                                                         std::function<void()> onBeforeOpen,
                                                         std::function<void()> onAfterOpen) {
  return new AvatarAppBarWidget(comingFrom, std::move(onBeforeOpen), std::move(onAfterOpen), parent);
}

QWidget* ProfileWidgetsFactory::createExternalSectionsAppbarBottom(const QString& nick) {
  // The lookup reads the cache and nothing else. A nick with no cached profile gives a null
  // widget, so the caller must be ready for nullptr.
  const std::optional<PublicUserProfile> profile = getIt<PublicUsersProfileCache>()->load(nick);
  return profile ? new ExternalSectionsAppbarBottom(*profile) : nullptr;
}
