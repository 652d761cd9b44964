#include "common/widget/text/app_text_with_link.h"

AppTextWithLink::AppTextWithLink(const QString& text, AppText::StyleOf style,
                                 std::function<void()> onTap, QWidget* parent)
    : RichTextLabel(parent) {
  setBaseStyle(std::move(style));
  setSpans(MarkedText::singleLink(text));
  connect(this, &RichTextLabel::linkTapped, this, [onTap = std::move(onTap)] {
    if (onTap) onTap();
  });
}
