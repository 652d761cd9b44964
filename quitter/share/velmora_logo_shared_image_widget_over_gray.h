#pragma once

#include "quitter/share/shared_image_logo.h"

// The product logo for shared pictures over a gray background.
class VelmoraLogoSharedImageWidgetOverGray : public SharedImageLogo {
  Q_OBJECT
 public:
  explicit VelmoraLogoSharedImageWidgetOverGray(QWidget* parent = nullptr);

  static constexpr const char* kAsset =
      "packages/common/assets/share/velmora_logo_shared_images_over_gray.svg";
  // Loads the logo; a screen that shares awaits it before rendering.
  static QCoro::Task<> init();
};
