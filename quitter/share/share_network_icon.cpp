/*
 * Registers the library's resources before asking for the icon, because the asset path cannot be
 * resolved until they are available.
 */
#include "quitter/share/share_network_icon.h"

#include "common/widget/app_svg.h"
#include "quitter/share/base_share_button.h"
#include "quitter/share/share_assets.h"

QWidget* shareNetworkIcon(const QString& asset) {
  initShareAssets();
  AppSvgOptions options;
  options.width = BaseShareButton::kIconSize;
  options.height = BaseShareButton::kIconSize;
  options.colorFilter = SvgColorFilter{Qt::white};
  return AppSvg::asset(asset, options);
}
