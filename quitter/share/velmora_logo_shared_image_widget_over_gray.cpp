#include "quitter/share/velmora_logo_shared_image_widget_over_gray.h"

VelmoraLogoSharedImageWidgetOverGray::VelmoraLogoSharedImageWidgetOverGray(QWidget* parent)
    : SharedImageLogo(kAsset, parent) {
  setObjectName("velmora_logo_shared_image_over_gray");
}

QCoro::Task<> VelmoraLogoSharedImageWidgetOverGray::init() { co_await load(kAsset); }

#include "moc_velmora_logo_shared_image_widget_over_gray.cpp"
