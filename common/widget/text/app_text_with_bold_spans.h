#pragma once

#include <optional>

#include "common/widget/text/rich_text_label.h"

// A text in the theme's body style whose marked parts are set at weight 500.
class AppTextWithBoldSpans : public RichTextLabel {
  Q_OBJECT
 public:
  explicit AppTextWithBoldSpans(const QString& text,
                                std::optional<Qt::Alignment> textAlign = std::nullopt,
                                QWidget* parent = nullptr);
};
