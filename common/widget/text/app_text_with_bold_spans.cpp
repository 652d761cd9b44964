/*
 * Sets a text in the theme's body style, passing the style as a function of the widget, and hands
 * the spans parsed from its marks to RichTextLabel.
 */
#include "common/widget/text/app_text_with_bold_spans.h"

#include "common/theme/app_theme_data.h"

AppTextWithBoldSpans::AppTextWithBoldSpans(const QString& text,
                                           std::optional<Qt::Alignment> textAlign, QWidget* parent)
    : RichTextLabel([](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; },
                    parent) {
  // The alignment first: the spans are laid out with it.
  if (textAlign) setAlignment(*textAlign);
  setSpans(MarkedText::boldSpans(text));
}

#include "moc_app_text_with_bold_spans.cpp"
