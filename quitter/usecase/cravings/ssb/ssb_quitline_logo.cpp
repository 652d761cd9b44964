/*
 * Loads the quitline picture from the bundled SVG, setting only its height, and names the widget
 * "ssb_logo".
 */
#include "quitter/usecase/cravings/ssb/ssb_quitline_logo.h"

#include "common/widget/app_svg.h"

AppSvg* ssbQuitlineLogo(int height) {
  AppSvg::Options size;
  size.height = height;
  auto* logo = AppSvg::asset("packages/common/assets/resist_your_cravings/quit_lines.svg", size);
  logo->setObjectName("ssb_logo");
  return logo;
}
