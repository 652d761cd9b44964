/*
 * Shows a bot's message as a centred, word-wrapped label in the small body style.
 */
#include "quitter/usecase/community/ui/bot_message_view.h"

#include "common/theme/app_theme_data.h"

BotMessageView::BotMessageView(const QString& text, QWidget* parent) : QLabel(parent) {
  setObjectName("bot_message");
  // Set explicitly, as QLabel's automatic format could render markup found in the text.
  setTextFormat(Qt::PlainText);
  setText(text);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setContentsMargins(16, 0, 16, 16);
  AppThemeData::of(this).textTheme.bodySmall.applyTo(*this);
}

#include "moc_bot_message_view.cpp"
