#pragma once

#include <functional>

#include "common/widget/text/rich_text_label.h"

// A text whose marked part is one link. The link runs from the first asterisk to the last one
// of that line, so two marked parts make one link over the words between them.
class AppTextWithLink : public RichTextLabel {
  Q_OBJECT
 public:
  AppTextWithLink(const QString& text, ThemedTextLabel::StyleOf style, std::function<void()> onTap,
                  QWidget* parent = nullptr);
};
