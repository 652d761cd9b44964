#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"

VelmoraLogoSharedImageWidgetOverWhite::VelmoraLogoSharedImageWidgetOverWhite(QWidget* parent)
    : SharedImageLogo(kAsset, parent) {
  setObjectName("velmora_logo_shared_image_over_white");
}

QCoro::Task<> VelmoraLogoSharedImageWidgetOverWhite::init() { co_await load(kAsset); }

#include "moc_velmora_logo_shared_image_widget_over_white.cpp"
