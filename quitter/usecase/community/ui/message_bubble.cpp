/*
 * Paints a rounded rectangle as the background of a message. The owner given at construction fixes
 * the object name and selects the fill, which is read from the theme at each paint.
 */
#include "quitter/usecase/community/ui/message_bubble.h"

#include <QPainter>

#include "common/theme/app_theme_data.h"

MessageBubble::MessageBubble(Owner owner, QWidget* parent) : QWidget(parent), m_owner(owner) {
  setObjectName(owner == Owner::me ? "my_message_bubble" : "peer_message_bubble");
}

void MessageBubble::paintEvent(QPaintEvent*) {
  const AppThemeData& theme = AppThemeData::of(this);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(m_owner == Owner::me ? theme.colorScheme.primaryContainer
                                        : theme.colorScheme.surfaceContainerHigh);
  painter.drawRoundedRect(QRectF(rect()), 14, 14);
}

#include "moc_message_bubble.cpp"
