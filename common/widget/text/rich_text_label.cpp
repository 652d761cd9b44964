#include "common/widget/text/rich_text_label.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>

#include "common/scope/layout_queries.h"
#include "common/theme/dark_mode_checker.h"

namespace {
QString htmlOf(const QString& text) { return text.toHtmlEscaped().replace('\n', "<br>"); }
}  // namespace

RichTextLabel::RichTextLabel(StyleOf baseStyle, QWidget* parent)
    : ThemedTextLabel(QString(), std::move(baseStyle), parent) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  connect(this, &QLabel::linkActivated, this, [this](const QString& href) {
    bool ok = false;
    const int link = href.toInt(&ok);
    if (!ok) return;
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    emit linkTapped(link);
  });
}

QColor RichTextLabel::linkColor(const QWidget* widget) {
  return isDarkMode(widget) ? QColor(0xFF45AF7D) : QColor(0xFF52D094);
}

void RichTextLabel::setSpans(QList<MarkedText::Span> spans) {
  m_spans = std::move(spans);
  render();
}

void RichTextLabel::setLinksUnderlined(bool underlined) {
  m_linksUnderlined = underlined;
  render();
}

void RichTextLabel::render() {
  QString html;
  for (const MarkedText::Span& span : std::as_const(m_spans)) {
    switch (span.kind) {
      case MarkedText::Kind::plain:
        html += htmlOf(span.text);
        break;
      case MarkedText::Kind::bold:
        html += "<span style=\"font-weight:500\">" + htmlOf(span.text) + "</span>";
        break;
      case MarkedText::Kind::link:
        html += QString(
                    "<a href=\"%1\" style=\"color:%2; text-decoration:%3; "
                    "font-weight:500\">%4</a>")
                    .arg(span.link)
                    .arg(linkColor(this).name(), m_linksUnderlined ? "underline" : "none",
                         htmlOf(span.text));
        break;
    }
  }
  // The block carries its reading direction and its side: QLabel would take both from the text's
  // first strong letter.
  QString plain;
  for (const MarkedText::Span& span : std::as_const(m_spans)) plain += span.text;
  const bool rtl = readingDirection(plain, layoutDirection()) == Qt::RightToLeft;
  const Qt::Alignment side =
      QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
  const char* align = side & Qt::AlignHCenter ? "center" : side & Qt::AlignRight ? "right" : "left";
  setText(QString("<div dir=\"%1\" align=\"%2\">%3</div>").arg(rtl ? "rtl" : "ltr", align, html));
}

void RichTextLabel::changeEvent(QEvent* event) {
  ThemedTextLabel::changeEvent(event);
  // The link colour follows the theme, the reading direction the layout.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange ||
      event->type() == QEvent::LayoutDirectionChange) {
    render();
  }
}

#include "moc_rich_text_label.cpp"
