#include "quitter/usecase/live_sessions/ui/session_texts.h"

#include "common/theme/app_theme.h"
#include "common/theme/themed_text_label.h"
#include "quitter/usecase/live_sessions/ui/clamped_text_label.h"

QWidget* SessionTexts::prefix(const LiveSession& session) {
  auto* label = new ThemedTextLabel(session.sessionPrefix.toUpper(), bodySmallSecondaryTextStyle);
  label->setObjectName("session_prefix");
  label->setWordWrap(true);
  return label;
}

QWidget* SessionTexts::title(const LiveSession& session) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(session.sessionTitle);
  label->setObjectName("session_title");
  label->setWordWrap(true);
  QFont font = label->font();
  font.setPixelSize(17);
  font.setWeight(QFont::DemiBold);
  label->setFont(font);
  return label;
}

QWidget* SessionTexts::description(const LiveSession& session, std::optional<int> maxLines) {
  QLabel* label = maxLines ? new ClampedTextLabel(session.sessionDescription, *maxLines)
                           : new QLabel;
  label->setTextFormat(Qt::PlainText);
  if (!maxLines) label->setText(session.sessionDescription);
  label->setObjectName("session_description");
  if (!maxLines) label->setWordWrap(true);
  return label;
}
