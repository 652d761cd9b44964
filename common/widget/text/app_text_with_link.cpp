/*
 * Makes the marked part of a text one link and forwards its taps to a callback, which may be
 * empty.
 */
#include "common/widget/text/app_text_with_link.h"

AppTextWithLink::AppTextWithLink(const QString& text, ThemedTextLabel::StyleOf style,
                                 std::function<void()> onTap, QWidget* parent)
    : RichTextLabel(std::move(style), parent) {
  setSpans(MarkedText::singleLink(text));
  connect(this, &RichTextLabel::linkTapped, this, [onTap = std::move(onTap)] {
    if (onTap) onTap();
  });
}

#include "moc_app_text_with_link.cpp"
