/*
 * Draws an SVG in the theme's onSurface colour and keeps it in step with the theme. The
 * constructor paints once; event() calls paintInThemeColour() again on show and after a change of
 * parent or palette, so an icon built without a parent can take its colour once it sits in a row.
 */
#include "quitter/usecase/settings/links/social_network_icon.h"

#include <QEvent>
#include <QHBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/app_svg.h"

SocialNetworkIcon::SocialNetworkIcon(QString asset, QWidget* parent)
    : QWidget(parent), m_asset(std::move(asset)) {
  setFixedSize(20, 20);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  paintInThemeColour();
}

bool SocialNetworkIcon::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  const QEvent::Type type = event->type();
  if (type == QEvent::ParentChange || type == QEvent::PaletteChange || type == QEvent::Show) {
    paintInThemeColour();
  }
  return handled;
}

void SocialNetworkIcon::paintInThemeColour() {
  const QColor color = AppThemeData::of(this).colorScheme.onSurface;
  // With the colour unchanged the picture is kept and no new one is made. A null m_picture still
  // forces the first paint.
  if (m_picture && color == m_color) return;
  m_color = color;
  AppSvg::Options options;
  options.width = 20;
  options.height = 20;
  options.colorFilter = SvgColorFilter{color};
  auto* picture = AppSvg::asset(m_asset, options);
  if (m_picture) {
    layout()->replaceWidget(m_picture, picture);
    m_picture->deleteLater();
  } else {
    layout()->addWidget(picture);
  }
  m_picture = picture;
}

#include "moc_social_network_icon.cpp"
