#include "quitter/widgets/share_icon_button.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"
#include "quitter/widgets/cupertino_share_icon.h"
#include "quitter/widgets/share_icon.h"

ShareIconButton::ShareIconButton(QWidget* parent)
    : AppIconButton(kMaterialShareCodePoint, std::nullopt, false, parent),
      m_cupertino(ServiceRegistry::instance().getOrRegister<PlatformWrapper>()->needsCupertinoUi()) {}

void ShareIconButton::paintIcon(QPainter& painter, const QRect& area, const QColor& color) {
  if (m_cupertino) {
    CupertinoShareIcon::paint(painter, area, 24, color);
  } else {
    AppIconButton::paintIcon(painter, area, color);
  }
}

#include "moc_share_icon_button.cpp"
