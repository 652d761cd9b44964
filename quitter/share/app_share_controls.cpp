#include "quitter/share/app_share_controls.h"

#include "platform/service_registry.h"
#include "quitter/infrastructure/app_availability_database.h"
#include "quitter/share/share_on_facebook_button.h"
#include "quitter/share/share_on_instagram_button.h"
#include "quitter/share/share_on_tik_tok_button.h"
#include "quitter/share/share_on_x_button.h"
#include "quitter/share/share_to_system_button.h"

bool AppShareControls::isInstalled(SocialApp app) const {
  const auto database = getIt<AppAvailabilityDatabase>();
  switch (app) {
    case SocialApp::instagram: return database->getInstagramAppInstalled();
    case SocialApp::x: return database->getXAppInstalled();
    case SocialApp::facebook: return database->getFacebookAppInstalled();
    case SocialApp::tikTok: return database->getTikTokAppInstalled();
  }
  return false;
}

QWidget* AppShareControls::createShareButton(SocialApp app, std::function<void()> onShare) const {
  switch (app) {
    case SocialApp::instagram: return new ShareOnInstagramButton(std::move(onShare));
    case SocialApp::x: return new ShareOnXButton(std::move(onShare));
    case SocialApp::facebook: return new ShareOnFacebookButton(std::move(onShare));
    case SocialApp::tikTok: return new ShareOnTikTokButton(std::move(onShare));
  }
  return nullptr;
}

QWidget* AppShareControls::createShareToSystemButton(std::function<void()> onShare) const {
  return new ShareToSystemButton(std::move(onShare));
}
