/*
 * Draws a small picture with a count beside it and, when given an action, behaves like a flat
 * button. The presence of m_onTap decides about the hand cursor, the hover wash and the click;
 * without it the widget is a plain display.
 */
#include "quitter/usecase/profile/ui/public_profile/head_icons.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "common/widget/app_svg.h"
#include "common/widget/layout/app_hero.h"

HeadIcons::HeadIcons(const QString& text, const QString& iconName, std::function<void()> onTap,
                     QWidget* parent)
    : QWidget(parent), m_text(text), m_onTap(std::move(onTap)) {
  setObjectName("head_icons_" + iconName);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 6);
  layout->setSpacing(8);
  AppSvg::Options picture;
  picture.height = 16;
  picture.width = 16;
  // The hero's tag comes from the icon name, so the icon pairs with a hero of the same tag on
  // another screen.
  layout->addWidget(new AppHero(iconName + "-icon",
                                AppSvg::asset("packages/common/assets/home/" + iconName + ".svg",
                                              picture)));
  auto* label = new ThemedTextLabel(text, [](const QWidget* w) {
    AppTextStyle style = AppThemeData::of(w).textTheme.bodyMedium;
    style.weight = 500;
    return style;
  });
  layout->addWidget(label);
  // Maximum keeps the widget from growing past its size hint, so the tappable area stays around
  // the content.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  if (m_onTap) setCursor(Qt::PointingHandCursor);
}

void HeadIcons::paintEvent(QPaintEvent*) {
  if (!m_onTap || !m_hovered) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), 12, 12);
  // The wash is the text colour at 8 percent opacity, which suits light and dark themes alike.
  QColor wash = AppThemeData::of(this).textTheme.bodyMedium.color.value_or(Qt::black);
  wash.setAlphaF(0.08);
  painter.fillPath(shape, wash);
}

void HeadIcons::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release to the widget that was pressed even if the pointer has left it, so
  // sliding off before letting go cancels the tap.
  if (m_onTap && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    m_onTap();
  }
}

void HeadIcons::enterEvent(QEnterEvent*) {
  m_hovered = true;
  update();
}

void HeadIcons::leaveEvent(QEvent*) {
  m_hovered = false;
  update();
}

#include "moc_head_icons.cpp"
