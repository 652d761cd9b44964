#pragma once

#include <functional>

#include "common/widget/text/rich_text_label.h"

// A text whose marked parts are links, in order: the first marked part runs the first callback,
// and so on; a marked part beyond the callbacks is plain text.
class AppTextWithLinks : public RichTextLabel {
  Q_OBJECT
 public:
  AppTextWithLinks(const QString& text, ThemedTextLabel::StyleOf style,
                   QList<std::function<void()>> onLinkTaps, QWidget* parent = nullptr);
};
