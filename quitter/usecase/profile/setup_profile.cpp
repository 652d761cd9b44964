#include "quitter/usecase/profile/setup_profile.h"

#include "common/widget/small_avatar_url_source.h"
#include "platform/service_registry.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/usecase/profile/profile_widgets_factory.h"

namespace {

// The small pictures of the common widgets (stacked avatars).
class SmallAvatarUrls : public SmallAvatarUrlSource {
 public:
  QUrl smallSizeUrl(const QString& fileName) const override {
    return AvatarUrlGenerator().smallSizeUrl(fileName).value_or(QUrl());
  }
};

}  // namespace

void setupProfile() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerSingleton<SmallAvatarUrlSource>(std::make_shared<SmallAvatarUrls>());
  registry.registerSingleton<AvatarAppBarWidgetFactory>(std::make_shared<ProfileWidgetsFactory>());
}
