/*
 * Makes several links from a text and runs the callback at the tapped link's index.
 */
#include "common/widget/text/app_text_with_links.h"

AppTextWithLinks::AppTextWithLinks(const QString& text, ThemedTextLabel::StyleOf style,
                                   QList<std::function<void()>> onLinkTaps, QWidget* parent)
    : RichTextLabel(std::move(style), parent) {
  // Counted before the list is moved into the handler below.
  setSpans(MarkedText::links(text, static_cast<int>(onLinkTaps.size())));
  connect(this, &RichTextLabel::linkTapped, this, [onLinkTaps = std::move(onLinkTaps)](int link) {
    // An index without a callback is ignored.
    if (link >= 0 && link < onLinkTaps.size() && onLinkTaps[link]) onLinkTaps[link]();
  });
}

#include "moc_app_text_with_links.cpp"
