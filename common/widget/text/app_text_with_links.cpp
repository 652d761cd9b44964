#include "common/widget/text/app_text_with_links.h"

AppTextWithLinks::AppTextWithLinks(const QString& text, AppText::StyleOf style,
                                   QList<std::function<void()>> onLinkTaps, QWidget* parent)
    : RichTextLabel(parent) {
  setBaseStyle(std::move(style));
  setSpans(MarkedText::links(text, static_cast<int>(onLinkTaps.size())));
  connect(this, &RichTextLabel::linkTapped, this, [onLinkTaps = std::move(onLinkTaps)](int link) {
    if (link >= 0 && link < onLinkTaps.size() && onLinkTaps[link]) onLinkTaps[link]();
  });
}
