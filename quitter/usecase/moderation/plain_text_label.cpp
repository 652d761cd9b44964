/*
 * Builds the label without a parent, so the caller has to place it in a layout or delete it.
 */
#include "quitter/usecase/moderation/plain_text_label.h"

ThemedTextLabel* plainTextLabel(const QString& text, ThemedTextLabel::StyleOf styleOf,
                                const QString& objectName) {
  auto* label = new ThemedTextLabel(text, std::move(styleOf));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  if (!objectName.isEmpty()) label->setObjectName(objectName);
  return label;
}
