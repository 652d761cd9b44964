#include "common/widget/text/app_text_with_bold_spans.h"

#include "common/theme/app_theme_data.h"

AppTextWithBoldSpans::AppTextWithBoldSpans(const QString& text,
                                           std::optional<Qt::Alignment> textAlign, QWidget* parent)
    : RichTextLabel(parent) {
  setBaseStyle([](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
  setSpans(MarkedText::boldSpans(text));
  if (textAlign) setAlignment(*textAlign);
}
