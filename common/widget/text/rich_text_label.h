#pragma once

#include "common/theme/themed_text_label.h"
#include "common/widget/marked_text.h"

// Shows spans of one text: plain spans in the base style, bold spans and links at weight 500,
// links in the link colour. Follows the theme where it sits.
class RichTextLabel : public ThemedTextLabel {
  Q_OBJECT
 public:
  explicit RichTextLabel(StyleOf baseStyle, QWidget* parent = nullptr);

  void setSpans(QList<MarkedText::Span> spans);
  const QList<MarkedText::Span>& spans() const { return m_spans; }
  // Links are drawn without an underline unless asked.
  void setLinksUnderlined(bool underlined);

  // The link colour: #FF45AF7D in the dark theme, #FF52D094 in the light one.
  static QColor linkColor(const QWidget* widget);

 signals:
  // A link was tapped; the keyboard focus has already been taken away.
  void linkTapped(int link);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();

  QList<MarkedText::Span> m_spans;
  bool m_linksUnderlined = false;
};
