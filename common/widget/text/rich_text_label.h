#pragma once

#include <QLabel>
#include <QMetaObject>

#include "common/widget/marked_text.h"
#include "common/widget/text/app_text.h"

// Shows spans of one text: plain spans in the base style, bold spans and links in the marked
// style, links in the link colour. Follows the theme and the text scale where it sits.
class RichTextLabel : public QLabel {
  Q_OBJECT
 public:
  explicit RichTextLabel(QWidget* parent = nullptr);

  void setSpans(QList<MarkedText::Span> spans);
  const QList<MarkedText::Span>& spans() const { return m_spans; }
  void setBaseStyle(AppText::StyleOf style);

  // The link colour: #FF45AF7D in the dark theme, #FF52D094 in the light one.
  static QColor linkColor(const QWidget* widget);

 signals:
  // A link was tapped; the keyboard focus has already been taken away.
  void linkTapped(int link);

 protected:
  bool event(QEvent* event) override;

 private:
  void render();

  QList<MarkedText::Span> m_spans;
  AppText::StyleOf m_baseStyle;
  QMetaObject::Connection m_scopeConnection;
};
